#pragma once

#include "BankWriter.h"
#include "Catalogue.h"

/** Writes the factory shift patterns and velocity patterns.

    Catalogues (shiftpatterns.txt, velocitypatterns.txt): number | name | steps, a list of
    1-32 numbers: semitone shifts (-48..48) or velocities (1-127).

    A pattern: name, the step count (16 bits), then 32 16-bit steps, those past the count 0
    (shift patterns: signed semitones; velocity patterns: the velocity). */
class PatternWriter
{
public:
    enum class Kind { shift, velocity };
    static constexpr size_t maxSteps = 32;

    static bool write (const Catalogue& catalogue, BankWriter& bank, Kind kind);
    static std::string makePattern (const std::string& name, const std::vector<int>& steps);
};
