#pragma once

#include "BankWriter.h"
#include "Catalogue.h"

#include <vector>

/** Writes the factory setups (multis).

    Catalogue (setups.txt): number | name | the program of each zone, in zone order
    (4-16 zones; zone i plays on MIDI channel i + 1). */
class SetupWriter
{
public:
    struct Spec
    {
        int number = 0;
        std::string name;
        std::vector<int> zonePrograms;
    };

    static bool write (const Catalogue& catalogue, BankWriter& bank);
    static std::string makeSetup (const Spec& spec);
    static std::string makeZone (int zone, int program);

    static constexpr int commonSize = 462;
    static constexpr int trailerSize = 512;
};
