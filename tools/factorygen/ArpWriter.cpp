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
    // The arpeggiator data follows the name: entry byte 20 + n is data byte n.
    constexpr size_t d = 20;
    static constexpr int playOrders[] = { 1, 2, 3, 5, 0, 8 }; // up, down, updown, random, played, chord
    static constexpr int beats[] = { 4, 8, 12, 16, 24, 32 };  // 4, 8, 8T, 16, 16T, 32
    Payload p;
    p.setName (spec.name);
    p.put8 (d + 4, 0);    // key zone low
    p.put8 (d + 5, 127);  // key zone high
    p.put8 (d + 6, 1);    // on
    p.put8 (d + 7, 0);    // latch: keys
    p.put8 (d + 8, playOrders[spec.direction]);
    p.put8 (d + 11, 0);   // velocity pattern
    p.put8 (d + 13, beats[spec.rate]);
    p.put8 (d + 15, spec.gate);
    p.put16 (d + 16, 12000); // 120.00 bpm
    p.put8 (d + 18, 1);   // velocity as played
    p.put8 (d + 19, 100); // fixed velocity
    p.put8 (d + 21, spec.octaves > 1 ? 12 : 0); // an octave up per pass
    p.put8 (d + 22, (spec.octaves - 1) * 12);   // within the octaves asked for
    p.put8 (d + 23, 1);   // limit: reset
    p.put8 (d + 26, 0);   // shift mode: algorithm
    p.put8 (d + 37, 0);   // duration mode: fixed
    p.put8 (d + 39, 0);
    p.put8 (d + 41, spec.stepMode ? 1 : 0);
    p.put8 (d + 45, 0);   // shift pattern
    if (! spec.stepMode)
    {
        p.ensure (89); // four sections, flags off
        return p.str();
    }

    // Four lanes, each led by its step count: notes at 52, velocities at 58 + c,
    // durations at 64 + 2c, beats at 74 + 3c.
    const int c = (int) spec.steps.size();
    auto lane = [&] (size_t start, auto valueOf) {
        p.put8 (d + start - 1, c);
        for (int i = 0; i < c; ++i)
            p.put8 (d + start + (size_t) i, valueOf (i));
    };
    lane (52, [&] (int i) { return spec.steps[(size_t) i]; });
    lane (58 + (size_t) c, [] (int i) { return i % 4 == 0 ? 112 : 90; });
    lane (64 + 2 * (size_t) c, [&] (int) { return spec.gate; });
    lane (74 + 3 * (size_t) c, [&] (int) { return beats[spec.rate]; });
    p.ensure (d + 77 + 4 * (size_t) c); // where a zone's step chain ends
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
        const bool modeOk = r.text (2) == "classic" || (spec.stepMode && ! spec.steps.empty() && spec.steps.size() <= 48);
        if (spec.name.empty() || spec.name.size() > 20 || ! modeOk || spec.direction < 0 || spec.rate < 0
            || spec.octaves < 1 || spec.octaves > 4 || spec.gate < 1 || spec.gate > 100)
            catalogue.fail (r, "an arpeggio needs a name, a mode, a direction, 1-4 octaves, a rate and a gate 1-100");
        else if (! bank.add (r.number (0), makePreset (spec)))
            catalogue.fail (r, "arpeggio number outside the bank or used twice");
    }
    return ! catalogue.failed();
}
