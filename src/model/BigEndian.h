#pragma once

#include <juce_core/juce_core.h>

/** Big-endian access to the instrument's byte blocks. A read gives 0 unless all of
    its bytes lie inside the block; a write touches nothing unless all of its bytes do. */
namespace BigEndian
{
inline bool fits (size_t blockSize, juce::int64 position, juce::int64 width)
{
    return position >= 0 && width >= 0 && (juce::uint64) position + (juce::uint64) width <= (juce::uint64) blockSize;
}

inline juce::uint32 read8 (const juce::uint8* data, size_t size, juce::int64 position)
{
    return fits (size, position, 1) ? data[position] : 0u;
}

inline juce::uint32 read16 (const juce::uint8* data, size_t size, juce::int64 position)
{
    return fits (size, position, 2) ? ((juce::uint32) data[position] << 8) | data[position + 1] : 0u;
}

inline juce::uint32 read32 (const juce::uint8* data, size_t size, juce::int64 position)
{
    if (! fits (size, position, 4))
        return 0u;
    return ((juce::uint32) data[position] << 24) | ((juce::uint32) data[position + 1] << 16)
           | ((juce::uint32) data[position + 2] << 8) | data[position + 3];
}

/** Writes the low `width` bytes of the value, high byte first. */
inline void write (juce::uint8* data, size_t size, juce::int64 position, int width, juce::uint32 value)
{
    if (! fits (size, position, width))
        return;
    for (int i = 0; i < width; ++i)
        data[position + i] = (juce::uint8) (value >> (8 * (width - 1 - i)));
}

inline const juce::uint8* bytes (const juce::MemoryBlock& block) { return static_cast<const juce::uint8*> (block.getData()); }
inline juce::uint8* bytes (juce::MemoryBlock& block) { return static_cast<juce::uint8*> (block.getData()); }
} // namespace BigEndian

/** Unsigned big-endian values of a block; 0 unless all their bytes lie inside it. */
inline juce::uint32 readBigEndian16 (const juce::MemoryBlock& block, juce::int64 position)
{
    return BigEndian::read16 (BigEndian::bytes (block), block.getSize(), position);
}

inline juce::uint32 readBigEndian32 (const juce::MemoryBlock& block, juce::int64 position)
{
    return BigEndian::read32 (BigEndian::bytes (block), block.getSize(), position);
}

/** The four bytes of the value, high first, when they lie inside the block. */
inline void writeBigEndian32 (juce::MemoryBlock& block, juce::int64 position, juce::uint32 value)
{
    BigEndian::write (BigEndian::bytes (block), block.getSize(), position, 4, value);
}
