#pragma once

#include <juce_core/juce_core.h>

/** The instrument's 7-in-8 packing of 8-bit data for system-exclusive messages.

    Every group of 7 data bytes, read as one little-endian bit stream, becomes 8 bytes
    of 7 bits each, least significant bits first; a last, shorter group of n bytes
    becomes n + 1 bytes. Unpacking reverses it: 8 bytes give 7, a last group of m
    bytes (2-7) gives m - 1 and a last single byte gives nothing. */
class SevenInEight
{
public:
    static size_t packedSize (size_t numDataBytes);
    static size_t unpackedSize (size_t numPackedBytes);

    /** Writes packedSize (numBytes) bytes to `out`. */
    static void pack (const juce::uint8* data, size_t numBytes, juce::uint8* out);
    /** Writes unpackedSize (numBytes) bytes to `out`. */
    static void unpack (const juce::uint8* packed, size_t numBytes, juce::uint8* out);

    /** Appends the packed form of the data to `out`. */
    static void appendPacked (const void* data, size_t numBytes, juce::MemoryBlock& out);

    /** out = the data unpacked from `packed`; a closing F7 is left out first. */
    static void unpack7BitData (const void* packed, size_t numBytes, juce::MemoryBlock& out);
    static void unpack7BitData (const juce::MemoryBlock& packed, juce::MemoryBlock& out);
};
