#pragma once

#include "link/SevenInEight.h"

#include <juce_core/juce_core.h>

#include <initializer_list>
#include <vector>

// Byte strings and messages as the tests build and compare them.
using Bytes = std::vector<juce::uint8>;
using Messages = std::vector<Bytes>;

/** The bytes of a block (the framework's own comparison cannot take two empty blocks). */
inline Bytes bytesOf (const juce::MemoryBlock& b)
{
    auto* d = static_cast<const juce::uint8*> (b.getData());
    return d == nullptr ? Bytes() : Bytes (d, d + b.getSize());
}

/** A file's bytes; none when it cannot be read. */
inline Bytes bytesOfFile (const juce::File& f)
{
    juce::MemoryBlock b;
    f.loadFileAsData (b);
    return bytesOf (b);
}

inline juce::MemoryBlock filled (size_t size, int value)
{
    juce::MemoryBlock b (size);
    b.fillWith ((juce::uint8) value);
    return b;
}

inline Bytes slice (const Bytes& v, size_t from, size_t to)
{
    return { v.begin() + (std::ptrdiff_t) from, v.begin() + (std::ptrdiff_t) to };
}

inline Bytes join (std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (auto& p : parts)
        all.insert (all.end(), p.begin(), p.end());
    return all;
}

inline Messages join (Messages a, const Messages& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

/** Seven-bit packed bytes unpacked to eight-bit ones. */
inline Bytes unpack (const Bytes& packed)
{
    juce::MemoryBlock out;
    SevenInEight::unpack7BitData (packed.data(), packed.size(), out);
    return bytesOf (out);
}

/** The program select message for a channel (0-15) and a program number. */
inline Bytes programSelect (int channel, int program)
{
    return { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x20, (juce::uint8) channel, (juce::uint8) (program >> 7), (juce::uint8) (program & 0x7F), 0xF7 };
}
