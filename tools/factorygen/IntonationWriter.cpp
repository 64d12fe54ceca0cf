/*
 * Checks each temperament record and writes its key and twelve deviations as a table in the bank,
 * leaving out records it reports as faulty.
 */
#include "IntonationWriter.h"
#include "Payload.h"

#include <cmath>
#include <cstdlib>

bool IntonationWriter::write (const Catalogue& catalogue, BankWriter& bank)
{
    for (const auto& r : catalogue.records())
    {
        const auto cents = r.words (3);
        // A missing or unreadable key becomes -1, which the range check rejects, rather than
        // passing as C.
        const int key = r.number (2, -1);
        if (r.text (1).empty() || r.text (1).size() > 20 || cents.size() != 12 || key < 0 || key > 11)
        {
            catalogue.fail (r, "a temperament needs a name, a key 0-11 and twelve deviations");
            continue;
        }
        Payload p;
        p.setName (r.text (1));
        p.put8 (20, key);
        p.put8 (21, 0);
        // Rounded, since a decimal times ten may fall just below the whole number: "-13.7" gives
        // -137, stored as FF 77.
        for (size_t i = 0; i < 12; ++i)
            p.put16 (22 + 2 * i, (int) std::lround (std::atof (cents[i].c_str()) * 10.0));
        if (! bank.add (r.number (0), p.str()))
            catalogue.fail (r, "table number outside the bank or used twice");
    }
    return ! catalogue.failed();
}
