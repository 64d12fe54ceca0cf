/*
 * Turns each catalogue record into an FX chain and adds it to the bank. makeChain() sets the
 * header at fixed positions, then appends the units and the control block, whose places depend on
 * the parameter counts before them. A bad record is reported and left out while the loop goes on,
 * so one run shows the faults of later records too.
 */
#include "FxChainWriter.h"
#include "Payload.h"

std::string FxChainWriter::makeChain (const Spec& spec)
{
    Payload p;
    p.setName (spec.name);
    p.put8 (26, spec.category);
    p.put8 (marker - 2, 0);
    p.put8 (marker - 1, 0);
    p.put8 (marker, 0x14);
    p.put8 (marker + 1, 0x7F);                         // chain level
    p.put8 (marker + 2, 0x40);                         // wet/dry balance
    p.put8 (marker + 349, (int) spec.units.size());
    // Pads to 380 bytes, so that the first unit appended below starts exactly at byte 380.
    p.ensure (marker + 350);

    // Seeded by the chain's number, so a chain gets the same parameter values on each run,
    // whatever other chains the catalogue holds.
    Sequence values ((uint32_t) spec.number);
    for (const auto& u : spec.units)
    {
        // A unit takes 8 + 2 x parameters bytes: "4:13" takes 34.
        p.append16 (u.algorithm);
        p.append16 (1);                                // unit switched on
        p.append16 (0);
        p.append16 (u.parameters);
        for (int i = 0; i < u.parameters; ++i)
            p.append16 (values.next (0, 127));
    }

    // Control block: three bytes and the item count, then one item read like a virtual-parameter
    // entry: two bytes, the parameter id, its value (the wet/dry balance), the length's high byte
    // (0), the length and the text.
    const std::string text = " Wet/Dry";
    p.append (std::string (3, '\0'));
    p.append8 (1);
    p.append16 (0);
    p.append16 (wetDryParameterId);
    p.append16 (0x40);
    p.append8 (0);
    p.append8 ((int) text.size());
    p.append (text);
    return p.str();
}

bool FxChainWriter::write (const Catalogue& catalogue, BankWriter& bank)
{
    for (const auto& r : catalogue.records())
    {
        Spec spec;
        spec.number = r.number (0);
        spec.name = r.text (1);
        spec.category = r.number (2);
        bool unitsOk = true;
        for (const auto& w : r.words (3))
        {
            const auto colon = w.find (':');
            Unit u;
            // Without a colon, substr takes the whole word; the check below then rejects the unit.
            u.algorithm = std::atoi (w.substr (0, colon).c_str());
            u.parameters = colon == std::string::npos ? 0 : std::atoi (w.substr (colon + 1).c_str());
            // atoi gives 0 for text that is no number, which the lower bound on the algorithm
            // turns down. One bad unit keeps the flag false for the whole record.
            unitsOk = unitsOk && colon != std::string::npos && u.algorithm > 0 && u.algorithm < 1501
                      && u.parameters >= 0 && u.parameters <= 64;
            spec.units.push_back (u);
        }
        if (spec.name.empty() || spec.name.size() > 20 || spec.category < 1 || spec.category > 17)
            catalogue.fail (r, "a chain needs a name of 1-20 characters and a category 1-17");
        else if (! unitsOk || spec.units.empty() || spec.units.size() > 15)
            catalogue.fail (r, "a chain needs 1-15 units written algorithm:parameters");
        else if (! bank.add (spec.number, makeChain (spec)))
            catalogue.fail (r, "chain number outside the bank or used twice");
    }
    return ! catalogue.failed();
}
