#pragma once

#include <juce_core/juce_core.h>

#include <cstring>

/** A 64-bit hash of some bytes (FNV-1a, the size folded in), by which stored objects are
    told apart when only their hashes are kept: equal bytes give equal hashes, and a chance
    collision only takes two different blocks for one. */
inline juce::uint64 hashOfBytes (const void* bytes, size_t size) noexcept
{
    juce::uint64 h = 14695981039346656037ull ^ (juce::uint64) size;
    const auto* b = static_cast<const juce::uint8*> (bytes);
    for (size_t i = 0; i < size; ++i)
        h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

inline juce::uint64 hashOfBytes (const juce::MemoryBlock& block) noexcept
{
    return hashOfBytes (block.getData(), block.getSize());
}

/** Whether two blocks hold the same bytes (the framework's comparison hands null pointers to
    memcmp for empty blocks). */
inline bool sameBytes (const juce::MemoryBlock& a, const juce::MemoryBlock& b) noexcept
{
    return a.getSize() == b.getSize() && (a.isEmpty() || std::memcmp (a.getData(), b.getData(), a.getSize()) == 0);
}
