/*
 * Compares a PNG decoder for opaque pictures with the framework's own, pixel by pixel, and checks
 * what it turns down. Pictures are drawn in memory, encoded by the framework and then decoded as
 * they are, damaged or cut short. A refusal shows as an invalid image, or as false from the
 * variant that writes into the caller's own buffer.
 */
#include "kit/SkinImage.h"
#include "support/PixelDifference.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
juce::MemoryBlock pngOf (const juce::Image& image)
{
    juce::MemoryOutputStream out;
    juce::PNGImageFormat().writeImageToStream (image, out);
    return out.getMemoryBlock();
}

juce::Image decoded (const juce::MemoryBlock& png)
{
    return decodeOpaqueImage (png.getData(), png.getSize());
}

/** A picture with a different colour in every pixel, in either format. */
juce::Image gradient (juce::Image::PixelFormat format, int width, int height)
{
    // The casts wrap at 256, so the values stay in range in tall pictures: at y = 52 the green is
    // 260 - 256 = 4.
    juce::Image image (format, width, height, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 7), (juce::uint8) (y * 5), (juce::uint8) (x ^ y), (juce::uint8) 0xFF));
    return image;
}
} // namespace

TEST (OpaqueImage, DecodesAsTheFrameworkDoesIntoRgb)
{
    // The splash, as the skin generator writes it, and pictures in both of the kinds it reads.
    const auto rgba = pngOf (gradient (juce::Image::ARGB, 37, 11)), rgb = pngOf (gradient (juce::Image::RGB, 8, 300));
    // The rows only point into the encoded blocks, which must live until the loop is done.
    const struct
    {
        const char* name;
        const void* data;
        size_t size;
    } cases[] = {
        { "splash", VX9Resources::AboutBackground_png, (size_t) VX9Resources::AboutBackground_pngSize },
        { "RGBA", rgba.getData(), rgba.getSize() },
        { "RGB", rgb.getData(), rgb.getSize() },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto mine = decodeOpaqueImage (c.data, c.size);
        const auto framework = juce::ImageFileFormat::loadFrom (c.data, c.size);
        ASSERT_TRUE (mine.isValid());
        EXPECT_EQ (mine.getFormat(), juce::Image::RGB);
        EXPECT_EQ (largestPixelDifference (mine, framework), 0);
    }
}

TEST (OpaqueImage, AnythingElseIsLeftToTheFramework)
{
    auto seeThrough = gradient (juce::Image::ARGB, 20, 20);
    // One half-transparent pixel in the last corner, so the alpha of the whole picture has to be
    // examined before it counts as opaque.
    seeThrough.setPixelAt (19, 19, juce::Colours::red.withAlpha (0.5f));
    const auto png = pngOf (gradient (juce::Image::RGB, 30, 20));
    // 21 is the length of the text without its closing zero.
    const juce::MemoryBlock notAPicture ("PNG but not a picture", 21);
    juce::MemoryBlock wrongDepth (png);
    // In a PNG, byte 24 is the bit depth: 8 bytes of signature, 8 of chunk length and type, then 4
    // each for width and height. The width's high byte is therefore at 16, changed below.
    static_cast<char*> (wrongDepth.getData())[24] = 16;
    juce::MemoryBlock huge (png);
    static_cast<char*> (huge.getData())[16] = 0x7F; // a width of about two thousand million
    juce::MemoryBlock damaged (png);
    // XOR with a non-zero value changes the byte whatever it held.
    static_cast<char*> (damaged.getData())[png.getSize() / 2] ^= 0x5A;

    EXPECT_FALSE (decoded (pngOf (seeThrough)).isValid());
    EXPECT_FALSE (decoded (notAPicture).isValid());
    EXPECT_FALSE (decoded (wrongDepth).isValid());
    EXPECT_FALSE (decoded (huge).isValid());
    EXPECT_FALSE (decoded (damaged).isValid());
    EXPECT_FALSE (decodeOpaqueImage (nullptr, 100).isValid());
    // Cut anywhere, the data decodes to nothing or (cut only after the pixels) to the whole
    // picture, never to a part of it.
    const auto whole = decoded (png);
    // Tries every shorter length, from no bytes at all to one byte less than the whole.
    for (size_t cut = 0; cut < png.getSize(); ++cut)
        if (const auto part = decodeOpaqueImage (png.getData(), cut); part.isValid())
        {
            ASSERT_EQ (largestPixelDifference (part, whole), 0) << "cut at " << cut;
        }
}

TEST (OpaqueImage, ThePlainBytesHoldTheSameRowsAndOnlyAtThePicturesOwnSize)
{
    const int width = 37, height = 11;
    const auto png = pngOf (gradient (juce::Image::ARGB, width, height));
    const auto image = decoded (png);
    ASSERT_TRUE (image.isValid());
    // Rows further apart than their pixels: the bytes between them stay as they were.
    const size_t row = 3 * (size_t) width, stride = row + 5;
    // The rows are 3 * 37 = 111 bytes long and 116 apart. The fill value marks bytes that the
    // decoder did not write.
    std::vector<juce::uint8> bytes (stride * (size_t) height, 0xAB);
    ASSERT_TRUE (decodeOpaquePixels (png.getData(), png.getSize(), width, height, bytes.data(), stride));
    const juce::Image::BitmapData lines (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < height; ++y)
    {
        EXPECT_EQ (std::memcmp (lines.getLinePointer (y), bytes.data() + (size_t) y * stride, row), 0) << "row " << y;
        // Looks at the first byte after the row's pixels, which a row written too long would
        // overwrite first.
        EXPECT_EQ (bytes[(size_t) y * stride + row], 0xAB) << "row " << y;
    }

    // Each row changes one argument of the call that succeeded above. "taller" would need 12 * 116
    // = 1392 bytes where the buffer has 1276, so it must be refused before that row is written.
    const struct
    {
        const char* what;
        int width, height;
        size_t stride;
        juce::uint8* pixels;
    } refused[] = {
        { "narrower", width - 1, height, stride, bytes.data() },
        { "taller", width, height + 1, stride, bytes.data() },
        { "rows overlapping", width, height, row - 1, bytes.data() },
        { "no bytes", width, height, stride, nullptr },
    };
    for (const auto& r : refused)
        EXPECT_FALSE (decodeOpaquePixels (png.getData(), png.getSize(), r.width, r.height, r.pixels, r.stride)) << r.what;
}
