#pragma once

#include "BankWriter.h"
#include "Catalogue.h"

/** Writes the factory key maps.

    Catalogue (keymaps.txt): number | name | lowest key | highest key | transpose |
    layout: "normal", "mirror" (keys inverted around the range's middle), "white" (black
    keys play their white neighbour below) or "fixed" (every key plays the lowest key).

    A key map: name, lowest and highest key, the signed transpose, one byte, then 128
    bytes, the note each key plays (0xFF: silent). */
class KeyMapWriter
{
public:
    static bool write (const Catalogue& catalogue, BankWriter& bank);
    static std::string makeKeyMap (const std::string& name, int low, int high, int transpose, const std::string& layout);
};
