#pragma once

#include "BankWriter.h"
#include "Catalogue.h"

#include <vector>

/** Writes the factory arpeggiator presets.

    Catalogue (arpeggios.txt): number | name | mode ("classic" or "step") | direction |
    octaves | rate | gate | for step mode: the steps, note offsets from the held key.

    Directions: up, down, updown, random, played, chord. Rates: 4, 8, 8T, 16, 16T, 32.

    A preset: the 20-byte name, then the arpeggiator data (entry byte 20 + n is data byte
    n): the direction as Play Order (8), the rate as Beats (13), the gate as Duration (15),
    tempo x 100 + fraction at 16-17, the octaves as Amount and Shift Limit (21, 22) with the
    algorithm shift mode (26), Mode at 41 (0 classic, 1 step sequence). Classic presets end
    with four switched-off sections; step presets carry at 51 the step count c (1-48), then
    the note, velocity, duration and beat lanes at 52, 58 + c, 64 + 2c and 74 + 3c. */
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
