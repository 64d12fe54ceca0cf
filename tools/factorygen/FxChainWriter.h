#pragma once

#include "BankWriter.h"
#include "Catalogue.h"

#include <vector>

/** Writes the factory FX chains.

    Catalogue (fxchains.txt): number | name | effect category 1-17 | units, each written
    algorithm:parameter-count (for example "4:13 200:10").

    A chain: name, the header marker 00 00 14 ending at byte 30, the chain header, the unit
    count at 379, the unit records from 380, and a control block with one " Wet/Dry" item. */
class FxChainWriter
{
public:
    struct Unit
    {
        int algorithm = 0, parameters = 0;
    };
    struct Spec
    {
        int number = 0;
        std::string name;
        int category = 0;
        std::vector<Unit> units;
    };

    static bool write (const Catalogue& catalogue, BankWriter& bank);
    static std::string makeChain (const Spec& spec);

    static constexpr int marker = 30;
    /** The id under which the " Wet/Dry" control item appears among virtual parameters. */
    static constexpr int wetDryParameterId = 64;
};
