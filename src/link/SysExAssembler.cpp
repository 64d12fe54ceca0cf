/*
 * Holds the assembly's growth limit and the check that lets a repeated delivery skip bytes already
 * held.
 */
#include "SysExAssembler.h"

#include <algorithm>

void SysExAssembler::reset()
{
    bytes.clear();
    assembling = false;
}

void SysExAssembler::appendData (const juce::uint8* data, size_t n)
{
    if (bytes.size() + n > maxMessageSize)
    {
        // An endless message: give it up rather than grow without bound.
        reset();
        // With assembling now false, feed skips further data bytes until an F0.
        return;
    }
    bytes.insert (bytes.end(), data, data + n);
}

bool SysExAssembler::holdsStartOf (const juce::uint8* data, size_t size) const
{
    const size_t held = bytes.size();
    const bool onlyDataFollows = std::all_of (data + held, data + size, [] (juce::uint8 b) { return b < 0x80; });
    // Up to 32 held bytes, two 16-byte ends would cover everything anyway.
    if (! onlyDataFollows || held <= 2 * endsCompared)
        return std::memcmp (bytes.data(), data, held) == 0;
    return std::memcmp (bytes.data(), data, endsCompared) == 0
           && std::memcmp (bytes.data() + held - endsCompared, data + held - endsCompared, endsCompared) == 0;
}
