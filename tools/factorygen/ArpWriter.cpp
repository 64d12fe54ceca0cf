#include "ArpWriter.h"
#include "Payload.h"

#include <cstdlib>

namespace
{
    int indexOf (const std::string& value, std::initializer_list<const char*> names)
    {
        int i = 0;
        for (const char* n : names)
        {
            if (value == n)
                return i;
            ++i;
        }
        return -1;
    }
}

std::string ArpWriter::makePreset (const Spec& spec)
{
    Payload p;
    p.setName (spec.name);
    p.put8 (40, spec.direction);
    p.put8 (41, spec.octaves);
    p.put8 (42, spec.rate);
    p.put8 (43, spec.gate);
    p.put8 (44, 0);   // swing
    p.put8 (45, 1);   // velocity as played
    p.put8 (61, spec.stepMode ? 1 : 0);
    if (! spec.stepMode)
    {
        p.ensure (89); // four sections, flags off
        return p.str();
    }

    // Notes, velocities and gates, each a length byte and one byte per step, then a
    // fixed part and an empty accent list.
    const int count = (int) spec.steps.size();
    size_t x = 71;
    p.put8 (x, count);
    for (int i = 0; i < count; ++i)
        p.put8 (x + 1 + (size_t) i, spec.steps[(size_t) i]);
    x += (size_t) count + 6;
    p.put8 (x, count);
    for (int i = 0; i < count; ++i)
        p.put8 (x + 1 + (size_t) i, i % 4 == 0 ? 112 : 90);
    x += (size_t) count + 6;
    p.put8 (x, count);
    for (int i = 0; i < count; ++i)
        p.put8 (x + 1 + (size_t) i, spec.gate);
    x += (size_t) count + 4;
    x += 6;
    p.put8 (x, 0);
    x += 4;
    p.ensure (x);
    return p.str();
}

bool ArpWriter::write (const Catalogue& catalogue, BankWriter& bank)
{
    for (const auto& r : catalogue.records())
    {
        Spec spec;
        spec.name = r.text (1);
        spec.stepMode = r.text (2) == "step";
        spec.direction = indexOf (r.text (3), { "up", "down", "updown", "random", "played", "chord" });
        spec.octaves = r.number (4, 1);
        spec.rate = indexOf (r.text (5), { "4", "8", "8T", "16", "16T", "32" });
        spec.gate = r.number (6, 50);
        for (const auto& w : r.words (7))
            spec.steps.push_back (std::atoi (w.c_str()));
        const bool modeOk = r.text (2) == "classic" || (spec.stepMode && ! spec.steps.empty() && spec.steps.size() <= 32);
        if (spec.name.empty() || spec.name.size() > 20 || ! modeOk || spec.direction < 0 || spec.rate < 0
            || spec.octaves < 1 || spec.octaves > 4 || spec.gate < 1 || spec.gate > 100)
            catalogue.fail (r, "an arpeggio needs a name, a mode, a direction, 1-4 octaves, a rate and a gate 1-100");
        else if (! bank.add (r.number (0), makePreset (spec)))
            catalogue.fail (r, "arpeggio number outside the bank or used twice");
    }
    return ! catalogue.failed();
}
