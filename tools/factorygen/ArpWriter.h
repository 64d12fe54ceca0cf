#pragma once

#include "BankWriter.h"
#include "Catalogue.h"

#include <vector>

/** Writes the factory arpeggiator presets.

    Catalogue (arpeggios.txt): number | name | mode ("classic" or "step") | direction |
    octaves | rate | gate | for step mode: the steps, note offsets from the held key.

    Directions: up, down, updown, random, played, chord. Rates: 4, 8, 8T, 16, 16T, 32.

    A preset: name; at 40-45 direction, octaves, rate, gate (percent), swing, velocity
    mode; at 56-57 the tempo in hundredths is not kept (the zone holds it); 61 the mode
    (0 classic, 1 step sequence). Classic presets end with four switched-off sections at
    68; step presets carry at 71 the step count and the steps' notes, velocities and gates. */
class ArpWriter
{
public:
    struct Spec
    {
        std::string name;
        bool stepMode = false;
        int direction = 0, octaves = 1, rate = 0, gate = 50;
        std::vector<int> steps;
    };

    static bool write (const Catalogue& catalogue, BankWriter& bank);
    static std::string makePreset (const Spec& spec);
};
