/*
 * Checks BigKnob, a dial with values 0 to 35 drawn from a strip of frames. The tests call its
 * mouse handlers and setters directly and read the value back, and check its looks by painting it
 * into an image and comparing pixels. Since 0 and 35 look alike, the wheel can wrap between them
 * without a visible jump.
 */
#include "ControlProbes.h"
#include "SyntheticMouse.h"
#include "kit/BigKnob.h"

#include <gtest/gtest.h>

namespace
{
// Sends a drag with no press before it: the value comes from where the pointer is, not from how
// far it has moved.
void dragTo (BigKnob& knob, int x, int y)
{
    knob.mouseDrag (syntheticMouseEvent (knob, { (float) x, (float) y }));
}
} // namespace

TEST (BigKnob, ValuesShowTheirStripFramesAndFrameZeroIsNeverShown)
{
    const struct
    {
        // The frame is value + 19 up to 16 + 19 = 35, then value - 16, so 17 gives 1 and frame 0
        // is left out.
        int value, stripFrame;
    } rows[] = { { 0, 19 }, { 1, 20 }, { 16, 35 }, { 17, 1 }, { 18, 2 }, { 34, 18 }, { 35, 19 } };
    for (const auto& r : rows)
        EXPECT_EQ (BigKnob::stripFrameFor (r.value, 35), r.stripFrame) << "value " << r.value;
    for (int v = 0; v <= 35; ++v)
        EXPECT_NE (BigKnob::stripFrameFor (v, 35), 0) << "value " << v;
    EXPECT_EQ (BigKnob::stripSource (35), juce::Rectangle<int> (7035, 0, 200, 200));

    // 0 and 35 paint the same dial; 16 another.
    BigKnob knob;
    const auto atZero = paintedImage (knob);
    knob.setValue (35);
    EXPECT_TRUE (differingArea (atZero, paintedImage (knob)).isEmpty());
    knob.setValue (16);
    EXPECT_FALSE (differingArea (atZero, paintedImage (knob)).isEmpty());
    // The shadow shows beyond the dial's rim at the bottom right, and nothing beyond it.
    EXPECT_EQ (atZero.getPixelAt (103, 54).getARGB(), 0xAA000000u);
    EXPECT_EQ (atZero.getPixelAt (110, 110).getAlpha(), 0);
}

TEST (BigKnob, DraggingAroundTheCentreTurnsClockwiseFromStraightDown)
{
    // The angle runs clockwise from straight down around 50, 50, and the value is its share of 35,
    // rounded down: left is 90 degrees, 90 / 360 * 35 = 8.75, so 8. The centre has no angle and
    // gives 0.
    const struct
    {
        const char* where;
        int x, y, value;
    } rows[] = {
        { "below", 50, 90, 0 },   { "left", 10, 50, 8 },     { "above", 50, 10, 17 },   { "right", 90, 50, 26 },
        { "centre", 50, 50, 0 },  { "left, below", 10, 90, 4 }, { "left, above", 10, 10, 13 },
        { "right, above", 90, 10, 21 }, { "right, below", 90, 90, 30 }, { "just right of below", 51, 99, 34 },
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE (r.where);
        EXPECT_EQ (BigKnob::valueAtPointer (r.x, r.y, 35), r.value);
        BigKnob knob;
        // No row expects 5, so each drag has to change the value.
        knob.setValue (5);
        dragTo (knob, r.x, r.y);
        EXPECT_EQ (knob.getValue(), r.value);
    }
    BigKnob knob;
    dragTo (knob, 10, 50);
    EXPECT_EQ (knob.getAngle(), 90);
}

TEST (BigKnob, TheWheelStepsAndWrapsAtBothEnds)
{
    BigKnob knob;
    knob.setValue (35);
    turnMouseWheel (knob, 0.2f);
    EXPECT_EQ (knob.getValue(), 0);
    turnMouseWheel (knob, -0.2f);
    EXPECT_EQ (knob.getValue(), 35);
    turnMouseWheel (knob, -0.2f);
    EXPECT_EQ (knob.getValue(), 34);
    turnMouseWheel (knob, 0.0f);
    EXPECT_EQ (knob.getValue(), 34);
}

TEST (BigKnob, SetValueBroadcastsOnlyForANewValueInRangeAndKeepsTheDirection)
{
    BigKnob knob;
    ChangeCounter changes (knob);
    knob.setValue (10);
    EXPECT_EQ (changes.count(), 1);
    EXPECT_EQ (knob.getDirection(), 1);
    // Values out of range are ignored, not clamped: 36 leaves 10 in place instead of giving 35.
    for (int ignored : { 10, -1, 36, 1000 })
    {
        knob.setValue (ignored);
        EXPECT_EQ (changes.count(), 1) << ignored;
        EXPECT_EQ (knob.getValue(), 10);
    }
    knob.setValue (3);
    EXPECT_EQ (changes.count(), 2);
    EXPECT_EQ (knob.getDirection(), -1);
    EXPECT_EQ (knob.getLastValue(), 3);
}

TEST (BigKnob, BackgroundIsThePageAreaAt20And20)
{
    juce::Image page (juce::Image::ARGB, 300, 300, true);
    page.setPixelAt (20, 20, juce::Colours::red);
    // 139 is 20 + 119, the last pixel of the 120 by 120 area. The green pixel lies just outside it
    // and would show at 0, 0 if the offset were one too small.
    page.setPixelAt (139, 139, juce::Colours::blue);
    page.setPixelAt (19, 19, juce::Colours::green);
    BigKnob knob;
    EXPECT_FALSE (knob.isOpaque());
    knob.setBackgroundFrom (page);
    EXPECT_TRUE (knob.isOpaque());
    const auto image = paintedImage (knob);
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colours::red);
    EXPECT_EQ (image.getPixelAt (119, 119), juce::Colours::blue);

    // A page smaller than the area leaves the rest black.
    BigKnob small;
    small.setBackgroundFrom (juce::Image (juce::Image::RGB, 30, 30, true));
    EXPECT_EQ (paintedImage (small).getPixelAt (119, 0), juce::Colours::black);
}

TEST (BigKnob, PlacementKeepsHomeAndBase)
{
    BigKnob knob;
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (0, 0, 120, 120));
    knob.setHomeBounds (10, 20, 130);
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (10, 20, 120, 130));
    knob.moveFromHome (5, -5);
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (15, 15, 120, 130));
    EXPECT_EQ (knob.getHomeBounds(), juce::Rectangle<int> (10, 20, 120, 130));
    knob.baseX = 100;
    knob.baseY = 7;
    // The offset counts from baseX, not from the home position: 100 + 3 = 103, with y taken from
    // baseY.
    knob.setHorizontalOffset (3);
    EXPECT_EQ (knob.getBounds(), juce::Rectangle<int> (103, 7, 120, 130));
}
