#pragma once

#include <juce_core/juce_core.h>

/** The instrument's 7-in-8 packing of 8-bit data: every group of up to 7 bytes becomes
    one byte more, each holding 7 bits of the group read as one little-endian bit stream. */
namespace SevenBitPacking
{
    /** Packs the whole data block into `out` (replacing it) and appends F7. */
    void pack (const void* data, size_t size, juce::MemoryBlock& out);
    /** Unpacks into `out` (replacing it); a closing F7 is left out, a last group of one byte gives nothing. */
    void unpack (const void* packed, size_t size, juce::MemoryBlock& out);
}

inline void packSevenBit (const juce::MemoryBlock& data, juce::MemoryBlock& out)
{
    SevenBitPacking::pack (data.getData(), data.getSize(), out);
}

inline void unpack7BitData (const juce::MemoryBlock& packed, juce::MemoryBlock& out)
{
    SevenBitPacking::unpack (packed.getData(), packed.getSize(), out);
}
