/*
 * Regroups bytes into 7-bit values and back, in groups of seven data bytes that share no bits with
 * their neighbours.
 */
#include "SevenBitPacking.h"

void SevenBitPacking::pack (const void* data, size_t size, juce::MemoryBlock& out)
{
    const auto* in = static_cast<const juce::uint8*> (data);
    // Each started group costs one extra byte: 8 bytes pack into 10, and F7 makes 11.
    const size_t packedSize = size + (size + 6) / 7;
    out.setSize (packedSize + 1);
    auto* o = static_cast<juce::uint8*> (out.getData());

    for (size_t start = 0; start < size; start += 7)
    {
        const size_t n = juce::jmin ((size_t) 7, size - start);
        const auto* b = in + start;
        *o++ = (juce::uint8) (b[0] & 0x7F);
        // Each output joins the previous byte's high bits to this one's low bits: 81 03 packs to
        // 01 07 00.
        for (size_t j = 1; j < n; ++j)
            *o++ = (juce::uint8) ((b[j - 1] >> (8 - j)) | ((b[j] << j) & 0x7F));
        *o++ = (juce::uint8) (b[n - 1] >> (8 - n));
    }
    *o = 0xF7;
}

void SevenBitPacking::unpack (const void* packed, size_t size, juce::MemoryBlock& out)
{
    const auto* in = static_cast<const juce::uint8*> (packed);
    // Packed bytes stay below 0x80, so F7 cannot be data.
    if (size > 0 && in[size - 1] == 0xF7)
        --size;
    const size_t full = size / 8, rest = size % 8;
    out.setSize (full * 7 + (rest > 1 ? rest - 1 : 0));
    auto* o = static_cast<juce::uint8*> (out.getData());

    for (size_t start = 0; start < size; start += 8)
    {
        const size_t m = juce::jmin ((size_t) 8, size - start);
        const auto* p = in + start;
        for (size_t j = 0; j + 1 < m; ++j)
            *o++ = (juce::uint8) (((p[j] >> j) | (p[j + 1] << (7 - j))) & 0xFF);
    }
}
