// The pictures of the big dial, the wheel, the meters and the key strips, checked where
// their painters depend on them.
#include "SkinTables.h"
#include "kit/KnobWheelSkin.h"
#include "kit/ScrollKeysSkin.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
/** `radius` from `centre`, `degrees` clockwise from straight down. */
juce::Point<int> fromDown (juce::Point<float> centre, double degrees, double radius)
{
    const double a = juce::degreesToRadians (degrees);
    return { (int) std::floor (centre.x - std::sin (a) * radius), (int) std::floor (centre.y + std::cos (a) * radius) };
}

bool isGreen (juce::Colour c) { return c.getGreen() > c.getRed() + 60 && c.getGreen() > c.getBlue() + 60; }
bool isRed (juce::Colour c) { return c.getRed() > c.getGreen() + 60 && c.getRed() > c.getBlue() + 60; }
} // namespace

TEST (KnobWheelSkin, EachDialFramePointsAtItsValueOnTheSameFace)
{
    using namespace KnobWheelSkin;
    const auto strip = decodeSkinResource ("BigKnobStrip_png");
    ASSERT_EQ (strip.getWidth(), dialStripWidth);
    for (int n = 0; n < dialFrameCount; ++n)
    {
        SCOPED_TRACE ("strip frame " + std::to_string (n));
        const juce::Point<float> centre ((float) (dialFramePitch * n) + 100.0f, 100.0f);
        const double angle = dialPointerDegrees (dialValueOfStripFrame (n));
        const auto on = strip.getPixelAt (fromDown (centre, angle, 0.6 * dialCapRadius).x, fromDown (centre, angle, 0.6 * dialCapRadius).y);
        const auto opposite = strip.getPixelAt (fromDown (centre, angle + 180.0, 0.6 * dialCapRadius).x,
                                                fromDown (centre, angle + 180.0, 0.6 * dialCapRadius).y);
        EXPECT_GT (on.getPerceivedBrightness(), 0.8f);
        EXPECT_GT (on.getPerceivedBrightness() - opposite.getPerceivedBrightness(), 0.3f);
        // The pointer is anti-aliased: its edge holds shades between the inlay and the groove.
        int shades = 0;
        for (double across = -8.0; across <= 8.0; across += 1.0)
        {
            const auto p = fromDown (centre, angle + juce::radiansToDegrees (std::atan2 (across, 0.6 * dialCapRadius)), 0.6 * dialCapRadius);
            const float b = strip.getPixelAt (p.x, p.y).getPerceivedBrightness();
            shades += b > 0.15f && b < 0.75f ? 1 : 0;
        }
        EXPECT_GT (shades, 0);

        // Away from this frame's pointer and frame 19's, the face is frame 19's.
        for (int k = 0; k < 24; ++k)
        {
            const double a = 15.0 * k;
            auto apart = [a] (double b) { return std::abs (std::remainder (a - b, 360.0)); };
            if (apart (angle) < 30.0 || apart (0.0) < 30.0)
                continue;
            for (double r : { 0.4 * dialCapRadius, 0.5 * (dialScaleInnerRadius + dialRimRadius) })
            {
                const auto p = fromDown (centre, a, r);
                const auto q = fromDown ({ (float) (dialFramePitch * 19) + 100.0f, 100.0f }, a, r);
                EXPECT_EQ (strip.getPixelAt (p.x, p.y), strip.getPixelAt (q.x, q.y)) << "face moved at " << a << " r " << r;
            }
        }
    }
    // The corners outside the round face are clear, so the dial's shadow shows there.
    EXPECT_EQ (strip.getPixelAt (1, 1).getAlpha(), 0);
    EXPECT_EQ (strip.getPixelAt (dialFramePitch * 7 + 198, 198).getAlpha(), 0);
}

TEST (KnobWheelSkin, TheWheelsCentreMarkRisesFrameByFrameAndStandsMidWindowAtRest)
{
    using namespace KnobWheelSkin;
    const auto strip = decodeSkinResource ("WheelStrip_png");
    ASSERT_EQ (strip.getWidth(), wheelStripWidth);
    auto markRow = [&] (int frame) {
        // The mark is the wheel's one blue band: the middle of its rows down the frame's middle.
        const int x = wheelFirstFrameX + wheelFramePitch * frame + wheelFrameWidth / 2;
        int first = -1, last = -1;
        for (int y = 0; y < wheelFrameHeight; ++y)
        {
            const auto c = strip.getPixelAt (x, y);
            if (c.getBlue() - c.getRed() > 60)
            {
                first = first < 0 ? y : first;
                last = y;
            }
        }
        return first < 0 ? -1 : (first + last) / 2;
    };
    int previous = wheelFrameHeight;
    for (int frame = 0; frame < wheelFrameCount; ++frame)
    {
        const int row = markRow (frame);
        ASSERT_GE (row, 0) << "frame " << frame << " shows no mark";
        EXPECT_LT (row, previous) << "frame " << frame;
        previous = row;
        if (frame > 0)
        {
            int differing = 0;
            for (int y = 0; y < wheelFrameHeight; ++y)
                for (int x = 0; x < wheelFrameWidth; ++x)
                    differing += strip.getPixelAt (wheelFirstFrameX + wheelFramePitch * frame + x, y)
                                         != strip.getPixelAt (wheelFirstFrameX + wheelFramePitch * (frame - 1) + x, y) ? 1 : 0;
            EXPECT_GT (differing, 200) << "frame " << frame << " equals the one before";
        }
    }
    EXPECT_NEAR (markRow (wheelRestFrame), wheelFrameHeight / 2, 3);
}

TEST (KnobWheelSkin, MetersAreGreenAtTheBottomAndRedAtTheTop)
{
    const auto meter = decodeSkinResource ("MeterColumn_png");
    ASSERT_TRUE (meter.isValid());
    EXPECT_TRUE (isGreen (meter.getPixelAt (1, 106))) << meter.getPixelAt (1, 106).toDisplayString (true);
    EXPECT_TRUE (isGreen (meter.getPixelAt (1, 60)));
    EXPECT_TRUE (isRed (meter.getPixelAt (1, 0))) << meter.getPixelAt (1, 0).toDisplayString (true);

    // Column n of the channel strip's level strip lights n segments from its bottom.
    const auto levels = decodeSkinResource ("ChannelLevelStrip_png");
    for (int n = 0; n < KnobWheelSkin::levelColumnCount; ++n)
    {
        int lit = 0;
        for (int segment = 0; segment < KnobWheelSkin::levelSegmentCount; ++segment)
        {
            const auto c = levels.getPixelAt (3 * n + 1, KnobWheelSkin::levelColumnHeight - 2 - KnobWheelSkin::levelSegmentPitch * segment);
            lit += c.getPerceivedBrightness() > 0.4f ? 1 : 0;
        }
        EXPECT_EQ (lit, n) << "column " << n;
    }
    EXPECT_TRUE (isGreen (levels.getPixelAt (31, 40)));
    EXPECT_TRUE (isRed (levels.getPixelAt (31, 42 - 2 - 4 * 9)));
}

TEST (KnobWheelSkin, KeyEdgesFallWhereTheStripShades)
{
    using namespace ScrollKeysSkin;
    for (auto [resource, width, blackRow] : { std::tuple { "ZoneKeys505_png", 505, 10 }, std::tuple { "ZoneKeys341_png", 341, 4 } })
    {
        SCOPED_TRACE (resource);
        const auto keys = decodeSkinResource (resource);
        ASSERT_EQ (keys.getWidth(), width);
        const int bottomRow = keys.getHeight() - 3;
        for (int key = 1; key < 128 && keyX (width, key) < width - 1; ++key)
        {
            const int x = keyX (width, key);
            if (isBlackKey (key % 12))
            {
                // A black key is centred on the edge of the white key after it, which the
                // range shading shares; narrow white keys may lie under two black keys.
                const int centre = keyX (width, key + 1);
                if (centre >= width - 1)
                    continue;
                EXPECT_LT (keys.getPixelAt (centre, blackRow).getPerceivedBrightness(), 0.35f) << "key " << key;
            }
            else
            {
                // A white key starts at its x with the gap line, bright right after it.
                EXPECT_LT (keys.getPixelAt (x, bottomRow).getPerceivedBrightness(), 0.5f) << "key " << key;
                EXPECT_GT (keys.getPixelAt (x + 1, bottomRow).getPerceivedBrightness(), 0.6f) << "key " << key;
            }
        }
    }
}
