#include "SetupWriter.h"
#include "Payload.h"

std::string SetupWriter::makeZone (int zone, int program)
{
    Payload z (35);
    z.put8 (3, zone + 1);            // MIDI channel
    // Controller assignments and switch assignments: empty lists.
    z.append (std::string (8, '\0'));
    z.append (std::string (8, '\0'));
    // Eight typed blocks of type 4.
    for (int b = 0; b < 8; ++b)
    {
        Payload block (9);
        block.put32 (3, 4);
        z.append (block.str());
    }
    z.append (std::string (4, '\0'));
    // Arpeggiator block in classic mode with its four sections switched off.
    z.append (std::string (70, '\0'));
    // Riff block, program block (the zone's program), final block without items.
    z.append (std::string (44, '\0'));
    Payload programBlock (8);
    programBlock.put16 (2, program);
    z.append (programBlock.str());
    z.append (std::string (4, '\0'));
    return z.str();
}

std::string SetupWriter::makeSetup (const Spec& spec)
{
    Payload p (commonSize);
    p.setName (spec.name);
    p.putText (20, "VX7");
    p.put8 (67, (int) spec.zonePrograms.size());
    for (size_t z = 0; z < spec.zonePrograms.size(); ++z)
        p.append (makeZone ((int) z, spec.zonePrograms[z]));
    p.append (std::string (trailerSize, '\0'));
    return p.str();
}

bool SetupWriter::write (const Catalogue& catalogue, BankWriter& bank)
{
    for (const auto& r : catalogue.records())
    {
        Spec spec;
        spec.number = r.number (0);
        spec.name = r.text (1);
        for (const auto& w : r.words (2))
            spec.zonePrograms.push_back (std::atoi (w.c_str()));
        if (spec.name.empty() || spec.name.size() > 20 || spec.zonePrograms.size() < 4 || spec.zonePrograms.size() > 16)
            catalogue.fail (r, "a setup needs a name of 1-20 characters and 4-16 zones");
        else if (! bank.add (spec.number, makeSetup (spec)))
            catalogue.fail (r, "setup number outside the bank or used twice");
    }
    return ! catalogue.failed();
}
