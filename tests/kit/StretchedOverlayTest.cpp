// The overlay of a framed panel, stretched and blended by the kit's own filter: it must look
// as the framework's stretched, faded fill does, and an overlay made a slice at a time must
// be the overlay made whole, pixel for pixel.
#include "kit/FeelAndLook.h"
#include "kit/StretchedOverlay.h"

#include "support/ComposedPanel.h"
#include "support/PixelDifference.h"

#include <gtest/gtest.h>

namespace
{
juce::Image solid (int w, int h, juce::Colour colour)
{
    juce::Image image (juce::Image::RGB, w, h, false);
    image.clear (image.getBounds(), colour);
    return image;
}

/** An overlay whose colour and alpha change from pixel to pixel, so that a misplaced tap,
    a swapped channel or a lost weight shows. */
juce::Image patternedOverlay (int w, int h)
{
    juce::Image image (juce::Image::ARGB, w, h, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 7), (juce::uint8) (y * 13), (juce::uint8) ((x + y) * 3),
                                                  (juce::uint8) ((x * 5 + y * 11) % 256)));
    return image;
}

FeelAndLook::PanelPieces piecesWith (const juce::Image& overlay)
{
    FeelAndLook::PanelPieces pieces;
    const juce::Colour colours[] = { juce::Colours::red,    juce::Colours::green, juce::Colours::blue,     juce::Colours::yellow,
                                     juce::Colours::cyan,   juce::Colours::magenta, juce::Colours::grey, juce::Colours::darkgrey };
    const std::pair<int, int> sizes[] = { { 50, 4 }, { 50, 4 }, { 4, 50 }, { 4, 50 }, { 5, 5 }, { 5, 5 }, { 5, 5 }, { 5, 5 } };
    for (size_t i = 0; i < 8; ++i)
        pieces.frame[i] = solid (sizes[i].first, sizes[i].second, colours[i]);
    pieces.band = solid (1009, 114, juce::Colour (0xFF30A050));
    pieces.overlay = overlay;
    return pieces;
}

/** The panel without its overlay, then the overlay as the framework stretches and fades it. */
juce::Image frameworkPanel (const FeelAndLook::PanelPieces& pieces, int w, int h, float opacity)
{
    juce::Image image (juce::Image::RGB, w, h, true);
    juce::Graphics g (image);
    FeelAndLook::paintPanelUnder (g, pieces, w, h, juce::Colours::black, true);
    g.setOpacity (opacity);
    g.drawImage (pieces.overlay, 0, 0, w, h, 0, 0, pieces.overlay.getWidth(), pieces.overlay.getHeight());
    return image;
}
} // namespace

TEST (StretchedOverlay, LooksAsTheFrameworksStretchedFadedFill)
{
    struct Case
    {
        int overlayWidth, overlayHeight, width, height;
        float opacity;
    };
    // Stretched up as on a page, shrunk as on a small panel, one source pixel, one column.
    for (const auto& c : { Case { 95, 25, 420, 300, 0x44 / 255.0f }, Case { 95, 25, 40, 12, 1.0f }, Case { 1, 1, 60, 30, 0.5f },
                           Case { 95, 25, 1, 80, 0.8f } })
    {
        const auto pieces = piecesWith (patternedOverlay (c.overlayWidth, c.overlayHeight));
        const auto ours = composedPanel (pieces, c.width, c.height, juce::Colours::black, true, c.opacity);
        // Rounded once more than the framework rounds: a step or two of 255, never more.
        EXPECT_LE (largestPixelDifference (ours, frameworkPanel (pieces, c.width, c.height, c.opacity)), 3)
            << c.overlayWidth << "x" << c.overlayHeight << " onto " << c.width << "x" << c.height;
    }
}

TEST (StretchedOverlay, AnOverlayMadeInSlicesIsTheOverlayMadeWhole)
{
    const auto overlay = patternedOverlay (95, 25);
    constexpr int w = 330, h = 210;
    auto blended = [&] (juce::Rectangle<int> area, int rowsAtATime) {
        auto image = solid (area.getWidth(), area.getHeight(), juce::Colour (0xFF30A050));
        StretchedOverlay stretched (overlay, w, h, area, 0.6f);
        // The picture blended onto stands for the strip of rows the panel paints at a time.
        for (int top = 0; top < area.getHeight(); top += rowsAtATime)
        {
            auto rows = solid (area.getWidth(), rowsAtATime, juce::Colour (0xFF30A050));
            stretched.blendOnto (rows, top, rowsAtATime);
            juce::Graphics (image).drawImageAt (rows, 0, top);
        }
        return image;
    };
    const auto whole = blended ({ 0, 0, w, h }, h);

    // Slices of uneven widths and heights, rows a few at a time, as a page makes the part of
    // its background under one strip.
    juce::Image sliced (juce::Image::RGB, w, h, true);
    for (int x = 0; x < w; x += 61)
        for (int y = 0; y < h; y += 45)
        {
            const juce::Rectangle<int> slice (x, y, juce::jmin (61, w - x), juce::jmin (45, h - y));
            juce::Graphics (sliced).drawImageAt (blended (slice, 7), x, y);
        }
    EXPECT_EQ (largestPixelDifference (sliced, whole), 0);
}
