#pragma once

#include "BankWriter.h"
#include "Catalogue.h"

/** Writes the factory programs.

    Catalogue (programs.txt): number | name | category | sub-category | layers |
    insert chain | AUX 1 chain | AUX 2 chain | engine ("TWX" marks an organ-mode program). */
class ProgramWriter
{
public:
    struct Spec
    {
        int number = 0;
        std::string name;
        int category = 0, subCategory = 0, layers = 1;
        int insertChain = 0, aux1Chain = 0, aux2Chain = 0;
        bool organMode = false;
    };

    static bool write (const Catalogue& catalogue, BankWriter& bank);
    static std::string makeProgram (const Spec& spec);

    static constexpr int layerStart = 249;
    static constexpr int layerSize = 318;
};
