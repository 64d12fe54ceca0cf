#pragma once

#include "BankWriter.h"
#include "Catalogue.h"

/** Writes the factory intonation tables (temperaments).

    Catalogue (intonations.txt): number | name | key the table is laid on (0 = C) |
    twelve deviations from equal temperament in cents, C to B, one decimal place.

    A table: name, the key, one byte, then twelve signed 16-bit deviations in tenths of a cent. */
class IntonationWriter
{
public:
    static bool write (const Catalogue& catalogue, BankWriter& bank);
};
