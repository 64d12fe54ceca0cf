#include "link/SevenInEight.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
using Bytes = std::vector<juce::uint8>;

// Straight from the byte formulas, one output byte at a time: the oracle for the word-wise code.
Bytes referencePack (const Bytes& d)
{
    Bytes out;
    for (size_t g = 0; g < d.size(); g += 7)
    {
        const size_t n = std::min<size_t> (7, d.size() - g);
        auto b = [&] (size_t k) { return k < n ? (int) d[g + k] : 0; };
        out.push_back ((juce::uint8) (b (0) & 0x7F));
        for (size_t k = 1; k <= n; ++k)
            out.push_back ((juce::uint8) (((b (k - 1) >> (8 - k)) | (b (k) << k)) & 0x7F));
    }
    return out;
}

Bytes referenceUnpack (Bytes p)
{
    if (! p.empty() && p.back() == 0xF7)
        p.pop_back();
    Bytes out;
    for (size_t g = 0; g < p.size(); g += 8)
    {
        const size_t m = std::min<size_t> (8, p.size() - g);
        for (size_t j = 0; j + 1 < m; ++j)
            out.push_back ((juce::uint8) (((p[g + j] >> j) | (p[g + j + 1] << (7 - j))) & 0xFF));
    }
    return out;
}

Bytes pack (const Bytes& d)
{
    juce::MemoryBlock out;
    SevenInEight::appendPacked (d.data(), d.size(), out);
    auto* p = static_cast<const juce::uint8*> (out.getData());
    return Bytes (p, p + out.getSize());
}

Bytes sequence (size_t n)
{
    Bytes d (n);
    for (size_t i = 0; i < n; ++i)
        d[i] = (juce::uint8) (0xFF - 37 * i);
    return d;
}
} // namespace

TEST (SevenInEight, PackedSizesAndRoundTrips)
{
    struct Case
    {
        size_t data, packed;
    };
    const Case cases[] = { { 0, 0 }, { 1, 2 }, { 6, 7 }, { 7, 8 }, { 8, 10 }, { 14, 16 }, { 15, 18 } };
    for (auto c : cases)
    {
        const auto data = sequence (c.data);
        const auto packed = pack (data);
        EXPECT_EQ (packed.size(), c.packed) << c.data;
        EXPECT_EQ (SevenInEight::packedSize (c.data), c.packed) << c.data;
        EXPECT_EQ (packed, referencePack (data)) << c.data;
        for (auto b : packed)
            EXPECT_LT (b, 0x80) << c.data;
        EXPECT_EQ (unpack (packed), data) << c.data;

        auto terminated = packed;
        terminated.push_back (0xF7);
        EXPECT_EQ (unpack (terminated), data) << c.data << " with F7";
    }
}

TEST (SevenInEight, KnownBytesOfOneGroup)
{
    // 0xFF in every byte: every packed byte is 0x7F, and the seventh byte's top bit lands in p7.
    EXPECT_EQ (pack (Bytes (7, 0xFF)), Bytes (8, 0x7F));
    EXPECT_EQ (pack ({ 0x80 }), (Bytes { 0x00, 0x01 }));
    EXPECT_EQ (pack ({ 0x01, 0x80 }), (Bytes { 0x01, 0x00, 0x02 }));
}

TEST (SevenInEight, UnpackingOddLengths)
{
    // Nine bytes without F7: one group of eight gives 7, the ninth alone gives nothing.
    EXPECT_EQ (unpack (Bytes (9, 0x11)).size(), 7u);
    EXPECT_EQ (unpack ({ 0x42 }).size(), 0u);
    EXPECT_EQ (unpack ({ 0xF7 }).size(), 0u);
    EXPECT_EQ (unpack ({}).size(), 0u);
    // Only the closing F7 goes: an F7 inside is data.
    EXPECT_EQ (unpack ({ 0xF7, 0x01, 0xF7 }), referenceUnpack ({ 0xF7, 0x01 }));
}

TEST (SevenInEight, RandomBlocksRoundTripAndMatchTheByteFormulas)
{
    std::mt19937 random (12345);
    std::vector<size_t> sizes;
    for (size_t n = 0; n < 200; ++n)
        sizes.push_back (n);
    sizes.insert (sizes.end(), { 2047, 2048, 4095, 65536, 65537 });
    for (auto n : sizes)
    {
        Bytes data (n);
        for (auto& b : data)
            b = (juce::uint8) random();
        const auto packed = pack (data);
        ASSERT_EQ (packed, referencePack (data)) << n;
        ASSERT_EQ (unpack (packed), data) << n;

        // Bytes with their top bit set are no proper packed data, but unpack by the same formula,
        // also when one stands alone after a long clean stretch.
        ASSERT_EQ (unpack (data), referenceUnpack (data)) << n;
        if (! packed.empty())
        {
            auto oneHigh = packed;
            oneHigh[oneHigh.size() * 3 / 4] |= 0x80;
            ASSERT_EQ (unpack (oneHigh), referenceUnpack (oneHigh)) << n;
        }
    }
}
