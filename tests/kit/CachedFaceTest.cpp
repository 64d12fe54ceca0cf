// A page's face made once and then blitted: composed ahead of its first paint, and composed
// straight into an opaque picture when it covers every pixel.
#include "kit/KitPaintCache.h"
#include "kit/WoodSide.h"

#include <gtest/gtest.h>

namespace
{
/** A face that covers every pixel: a ground, then translucent shapes and lines over it. */
void renderGround (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
    g.setColour (juce::Colour (0x80E0A040));
    g.fillRoundedRectangle (10.5f, 8.25f, 90.0f, 40.0f, 6.0f);
    g.setColour (juce::Colour (0x40FFFFFF));
    g.drawLine (0.0f, 0.0f, 120.0f, 70.0f, 2.5f);
    g.setColour (juce::Colour (0xCC103070));
    g.fillEllipse (60.3f, 30.7f, 45.0f, 33.0f);
}

int largestStep (const juce::Image& a, const juce::Image& b)
{
    int largest = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto ca = a.getPixelAt (x, y), cb = b.getPixelAt (x, y);
            largest = juce::jmax (largest, std::abs (ca.getRed() - cb.getRed()), std::abs (ca.getGreen() - cb.getGreen()),
                                  juce::jmax (std::abs (ca.getBlue() - cb.getBlue()), std::abs (ca.getAlpha() - cb.getAlpha())));
        }
    return largest;
}

juce::Image drawnThrough (CachedFace& face, juce::uint64 key, int& renders)
{
    juce::Image target (juce::Image::ARGB, 120, 70, true);
    juce::Graphics g (target);
    face.draw (g, 120, 70, key, [&renders] (juce::Graphics& fg) {
        ++renders;
        renderGround (fg);
    });
    return target;
}
} // namespace

TEST (CachedFace, APreparedFaceIsOnlyBlittedAtItsFirstPaintUntilItsKeyChanges)
{
    CachedFace face;
    int renders = 0;
    face.prepare (120, 70, 7, [&renders] (juce::Graphics& g) {
        ++renders;
        renderGround (g);
    });
    EXPECT_EQ (renders, 1);
    const auto first = drawnThrough (face, 7, renders);
    EXPECT_EQ (renders, 1) << "the prepared picture serves";
    drawnThrough (face, 8, renders);
    EXPECT_EQ (renders, 2) << "another key composes again";

    juce::Image inPlace (juce::Image::ARGB, 120, 70, true);
    {
        juce::Graphics g (inPlace);
        renderGround (g);
    }
    EXPECT_LE (largestStep (first, inPlace), 1);
}

TEST (CachedFace, WithTheCachesOffNothingIsPreparedAndEveryPaintRenders)
{
    kitPaintCachesEnabled() = false;
    CachedFace face;
    int renders = 0;
    face.prepare (120, 70, 7, [&renders] (juce::Graphics&) { ++renders; });
    EXPECT_EQ (renders, 0);
    drawnThrough (face, 7, renders);
    drawnThrough (face, 7, renders);
    EXPECT_EQ (renders, 2);
    kitPaintCachesEnabled() = true;
}

TEST (CachedFace, AFaceComposedStraightIntoAnOpaquePictureLooksAsOneConvertedFromATransparentOne)
{
    CachedFace converted, straight (CachedFace::coversEveryPixel);
    int renders = 0;
    const auto a = drawnThrough (converted, 1, renders), b = drawnThrough (straight, 1, renders);
    EXPECT_EQ (renders, 2);
    EXPECT_EQ (largestStep (a, b), 0);
    for (auto [x, y] : { std::pair { 0, 0 }, { 50, 25 }, { 80, 45 }, { 119, 69 } })
        EXPECT_EQ (b.getPixelAt (x, y).getAlpha(), 255) << x << ", " << y;
}

// The side panels are stretched behind the splash: a panel stretched ahead paints as one
// stretched at its first paint, and one stretched ahead at another size stretches again.
TEST (CachedFace, ASidePanelStretchedAheadPaintsAsOneStretchedAtItsFirstPaint)
{
    auto painted = [] (WoodSide& side) {
        side.setSize (16, 798);
        juce::Image image (juce::Image::RGB, 16, 798, true);
        juce::Graphics g (image);
        side.paintEntireComponent (g, true);
        return image;
    };
    WoodSide atPaint (0), ahead (0), elsewhere (0);
    ahead.prepare (16, 798);
    elsewhere.prepare (16, 500);
    const auto reference = painted (atPaint);
    EXPECT_EQ (largestStep (painted (ahead), reference), 0);
    EXPECT_EQ (largestStep (painted (elsewhere), reference), 0);
}
