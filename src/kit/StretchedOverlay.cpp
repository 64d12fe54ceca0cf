/*
 * Stretches a picture to a given size with bilinear filtering and blends a part of it over an RGB
 * image, a band of rows at a time. The constructor works out once which source pixels each column
 * and row of the part mixes; blendOnto then stretches the source rows it needs and mixes between
 * two of them. Those two rows are kept from call to call, so bands taken from top to bottom reuse
 * them, and one object must not blend on two threads at once.
 */
#include "StretchedOverlay.h"

namespace
{
/** The weighted mean of two premultiplied pixels, two channels to a multiply: each channel's
    product stays within its 16 bits. */
inline juce::uint32 mix (juce::uint32 a, juce::uint32 b, juce::uint32 weightOfB)
{
    // The weights add up to 256, so a rounded channel reaches at most 255 * 256 + 128 = 65408 and
    // cannot carry into its neighbour.
    const juce::uint32 weightOfA = 256 - weightOfB;
    const juce::uint32 redBlue = ((a & 0x00FF00FFu) * weightOfA + (b & 0x00FF00FFu) * weightOfB + 0x00800080u) >> 8;
    const juce::uint32 alphaGreen = ((a >> 8) & 0x00FF00FFu) * weightOfA + ((b >> 8) & 0x00FF00FFu) * weightOfB + 0x00800080u;
    return (redBlue & 0x00FF00FFu) | (alphaGreen & 0xFF00FF00u);
}
} // namespace

// Stretching 2 pixels to 4, destination 1 gives 192 - 128 = 64: index 0, weight 64. Destination 3
// gives 320, past the last pixel's centre, so it becomes index 1, weight 0.
StretchedOverlay::Tap StretchedOverlay::tapFor (int destination, int destinationSize, int sourceSize)
{
    // (destination + 0.5) * sourceSize / destinationSize - 0.5, in 1/256ths of a pixel,
    // clamped to the source's first and last pixels.
    const auto position = ((2 * (juce::int64) destination + 1) * sourceSize * 256) / (2 * (juce::int64) destinationSize) - 128;
    if (position <= 0)
        return {};
    const int index = (int) (position >> 8);
    if (index >= sourceSize - 1)
        return { sourceSize - 1, 0 };
    return { index, (juce::uint32) (position & 255) };
}

StretchedOverlay::StretchedOverlay (const juce::Image& image, int width, int height, juce::Rectangle<int> part, float opacity)
    : overlay (image.convertedToFormat (juce::Image::ARGB)),
      strength ((juce::uint32) juce::jlimit (0, 256, juce::roundToInt (opacity * 256.0f))),
      source (overlay, juce::Image::BitmapData::readOnly),
      area (part.getIntersection ({ 0, 0, juce::jmax (0, width), juce::jmax (0, height) }))
{
    // The empty area leaves `columns` and `rows` empty, so blendOnto finds nothing to draw.
    if (source.width <= 0 || source.height <= 0)
        area = {};
    // Positions count from the edge of the whole stretched picture, so a part gets the same pixels
    // as the whole would there.
    for (int x = area.getX(); x < area.getRight(); ++x)
        columns.push_back (tapFor (x, width, source.width));
    for (int y = area.getY(); y < area.getBottom(); ++y)
        rows.push_back (tapFor (y, height, source.height));
    upper.resize (columns.size());
    lower.resize (columns.size());
}

void StretchedOverlay::stretchRow (int row, std::vector<juce::uint32>& out) const
{
    const auto* line = reinterpret_cast<const juce::uint32*> (source.getLinePointer (row));
    const int last = source.width - 1;
    // Mixing with 0 scales all four channels by `strength`, which keeps the pixel premultiplied.
    for (size_t i = 0; i < columns.size(); ++i)
        out[i] = mix (0, mix (line[columns[i].index], line[juce::jmin (columns[i].index + 1, last)], columns[i].weight), strength);
}

void StretchedOverlay::blendOnto (juce::Image& target, int top, int count)
{
    // `top` counts from the area's first row, and that row lands on row 0 of the target.
    count = juce::jmin (count, (int) rows.size() - top, target.getHeight());
    if (top < 0 || count <= 0 || target.getFormat() != juce::Image::RGB || target.getWidth() < area.getWidth())
        return;
    const juce::Image::BitmapData out (target, 0, 0, area.getWidth(), count, juce::Image::BitmapData::readWrite);
    for (int r = 0; r < count; ++r)
    {
        const auto& tap = rows[(size_t) (top + r)];
        const int next = juce::jmin (tap.index + 1, source.height - 1);
        if (upperRow != tap.index)
        {
            if (lowerRow == tap.index)
            {
                // One source row further down, the old lower row is the new upper one. The swap
                // spares a stretch, and -1 marks what is now in `lower` as stale.
                std::swap (upper, lower);
                lowerRow = -1;
            }
            else
            {
                stretchRow (tap.index, upper);
            }
            upperRow = tap.index;
        }
        if (lowerRow != next)
        {
            stretchRow (next, lower);
            lowerRow = next;
        }
        // Held apart from the picture's bytes, which the compiler must otherwise think may
        // overlap them.
        const juce::uint32* const above = upper.data();
        const juce::uint32* const below = lower.data();
        const juce::uint32 weight = tap.weight;
        const size_t width = upper.size();
        const int stride = out.pixelStride;
        auto* line = out.getLinePointer (r);
        for (size_t i = 0; i < width; ++i, line += stride)
        {
            // Laid over the picture: premultiplied, so no channel can pass 255.
            const auto pixel = mix (above[i], below[i], weight);
            // Alpha 0 gives 256 and leaves the picture unchanged; alpha 255 gives 1, and 255 * 1
            // >> 8 is 0, so nothing shows through.
            const juce::uint32 under = 256 - (pixel >> 24);
            auto& p = *reinterpret_cast<juce::PixelRGB*> (line);
            const juce::uint32 redBlue = (pixel & 0x00FF00FFu) + (((((juce::uint32) p.getRed() << 16) | p.getBlue()) * under >> 8) & 0x00FF00FFu);
            const juce::uint32 green = ((pixel >> 8) & 0xFFu) + ((p.getGreen() * under) >> 8);
            p.setARGB (255, (juce::uint8) (redBlue >> 16), (juce::uint8) green, (juce::uint8) redBlue);
        }
    }
}
