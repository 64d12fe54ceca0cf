/*
 * Checks a channel strip through its geometry, its stored controller values and the picture it
 * paints. Many of the tests build a strip at scale 1, change one controller and compare pictures
 * painted before and after, so the expected rectangles pin down both what moved and what stayed
 * still. One test watches the requested repaint areas instead, and the static helpers are also
 * checked directly with plain numbers.
 */
#include "ControlProbes.h"
#include "SyntheticMouse.h"
#include "kit/ChannelCntrClass.h"
#include "kit/KnobWheelSkin.h"

#include <gtest/gtest.h>

namespace
{
// Scale 1 gives a 230 by 80 strip that draws at scale 0.5, which is why the tests using this
// helper pass 0.5f to the skin functions.
std::unique_ptr<ChannelCntrClass> strip (int channel)
{
    auto s = std::make_unique<ChannelCntrClass> (channel);
    s->setScaledPosition (1.0f, 0, 0);
    return s;
}
} // namespace

TEST (ChannelCntrClass, ScaleHalvesIntoTheDrawingScaleAndSizesTheStrip)
{
    const struct
    {
        float scale;
        // Sizes are cut to whole pixels, not rounded: at 1.01 the strip is 232.3 by 80.8 and
        // becomes 232 by 80.
        juce::Rectangle<int> bounds;
    } rows[] = { { 1.0f, { 10, 20, 230, 80 } }, { 2.0f, { 10, 20, 460, 160 } }, { 1.5f, { 10, 20, 345, 120 } }, { 1.01f, { 10, 20, 232, 80 } } };
    for (const auto& r : rows)
    {
        ChannelCntrClass s (0);
        s.setScaledPosition (r.scale, 10, 20);
        EXPECT_EQ (s.getBounds(), r.bounds) << r.scale;
        EXPECT_FLOAT_EQ (s.getDrawingScale(), r.scale / 2.0f);
    }
}

TEST (ChannelCntrClass, StartsWithThePitchWheelCentred)
{
    ChannelCntrClass s (3);
    for (int e = 0; e < 13; ++e)
        EXPECT_EQ (s.getControllerValue (e), e == 11 ? 64 : 0) << e;
    EXPECT_TRUE (s.isOpaque());
}

TEST (ChannelCntrClass, LevelColumnsCountTheThresholdsTheValueExceeds)
{
    const struct
    {
        // A value must be strictly above a threshold to count: 14 still gives column 1 and 15
        // gives 2, just as 126 gives 9 and 127 gives 10.
        int v, column;
    } rows[] = { { -56, 0 }, { 0, 0 }, { 1, 0 }, { 2, 1 }, { 14, 1 }, { 15, 2 }, { 64, 5 }, { 112, 8 }, { 113, 9 }, { 126, 9 }, { 127, 10 } };
    for (const auto& r : rows)
        EXPECT_EQ (ChannelCntrClass::levelColumn (r.v), r.column) << r.v;
    EXPECT_EQ (ChannelCntrClass::levelColumnSource (10), juce::Rectangle<int> (30, 0, 3, 42));
}

TEST (ChannelCntrClass, EachElementRepaintsItsOwnArea)
{
    const struct
    {
        int element;
        juce::Rectangle<int> area;
    } rows[] = {
        { 4, { 74, 17, 10, 52 } },  { 8, { 130, 17, 10, 52 } }, { 9, { 25, 17, 4, 2 } }, { 10, { 43, 17, 4, 2 } },
        // The wheels' areas reach down to the marker at 0: 61 s to (121 + 17) s.
        { 11, { 15, 30, 7, 38 } }, { 12, { 30, 30, 7, 38 } }, { 13, {} }, { -1, {} },
    };
    for (const auto& r : rows)
        EXPECT_EQ (ChannelCntrClass::repaintArea (r.element, 0.5f), r.area) << r.element;

    auto s = strip (0);
    // Declared after the strip so that it is destroyed first and can still detach its recorder
    // from a living component.
    RepaintWatch repaints (*s);
    s->setControllerValue (6, 90);
    ASSERT_EQ (repaints.areas.size(), 1u);
    // Neighbouring bars are 14 pixels apart at this scale, so bar 6 starts at 74 + 2 * 14 = 102.
    EXPECT_EQ (repaints.areas[0], juce::Rectangle<int> (102, 17, 10, 52));
    // Bars 0-3 lie outside the strip; element 13 does nothing.
    s->setControllerValue (2, 90);
    s->setControllerValue (13, 90);
    EXPECT_EQ (repaints.areas.size(), 1u);
    // A value is stored even when its bar asks for no repaint.
    EXPECT_EQ (s->getControllerValue (2), 90);
    EXPECT_EQ (s->getControllerValue (13), 0);
}

TEST (ChannelCntrClass, HiddenBarsAndElementsNineAndTenLeaveThePictureAlone)
{
    auto s = strip (0);
    const auto before = paintedImage (*s);
    for (int e : { 0, 1, 2, 3, 9, 10 })
        s->setControllerValue (e, 127);
    // Reading the values back proves that the unchanged picture is not just the result of ignored
    // calls.
    for (int e : { 0, 1, 2, 3, 9, 10 })
        EXPECT_EQ (s->getControllerValue (e), 127) << e;
    EXPECT_TRUE (differingArea (before, paintedImage (*s)).isEmpty());
}

TEST (ChannelCntrClass, AVisibleBarMovesItsHandleAndLightsItsColumn)
{
    auto s = strip (0);
    const auto atZero = paintedImage (*s);
    s->setControllerValue (4, 127);
    const auto changed = differingArea (atZero, paintedImage (*s));
    // Handle from y 51 up to 17, and the column beside it at (81, 18, 3, 42).
    EXPECT_EQ (changed, juce::Rectangle<int> (74, 17, 10, 49));
    EXPECT_EQ (KnobWheelSkin::barHandleY (127, 0.5f), 17);
    EXPECT_EQ (KnobWheelSkin::barHandleY (0, 0.5f), 51);
}

TEST (ChannelCntrClass, AValueByteAbove127IsSignedAndDrawsBelowZero)
{
    auto s = strip (0);
    const auto atZero = paintedImage (*s);
    // 200 does not fit a signed byte and wraps to 200 - 256 = -56.
    s->setControllerValue (5, 200);
    EXPECT_EQ (s->getControllerValue (5), -56);
    // The handle at trunc(51 + 34 * 56 / 127) = 65, half off the strip's bottom; the column unlit.
    EXPECT_EQ (KnobWheelSkin::barHandleY (-56, 0.5f), 65);
    const auto changed = differingArea (atZero, paintedImage (*s));
    EXPECT_EQ (changed.getY(), 51);
    EXPECT_EQ (changed.getBottom(), 80);
    // Bar 5 starts at x 88 and its level column at 88 + 7 = 95, so a change ending by 94 means the
    // column stayed dark.
    EXPECT_LE (changed.getRight(), 88 + 6);
}

TEST (ChannelCntrClass, WheelMarkersRideTheirTracks)
{
    auto s = strip (0);
    const auto centred = paintedImage (*s);
    s->setControllerValue (11, 127);
    const auto up = differingArea (centred, paintedImage (*s));
    EXPECT_EQ (KnobWheelSkin::wheelMarkerY (64, 0.5f), 45);
    EXPECT_EQ (KnobWheelSkin::wheelMarkerY (127, 0.5f), 30);
    // The area joins the marker's new place, from y 30, with its old one, which ends 8 pixels
    // below 45.
    EXPECT_EQ (up, juce::Rectangle<int> (15, 30, 6, 45 + 8 - 30));
    s->setControllerValue (12, 0);
    s->setControllerValue (12, 127);
    // The comparison is still with the first picture, so it includes wheel 11's move; only the
    // right edge tells that wheel 12's marker moved too.
    EXPECT_EQ (differingArea (centred, paintedImage (*s)).getRight(), 30 + 6);
}

TEST (ChannelCntrClass, ShowsTheChannelNumberPlusOne)
{
    auto first = strip (0), tenth = strip (9);
    const auto changed = differingArea (paintedImage (*first), paintedImage (*tenth));
    ASSERT_FALSE (changed.isEmpty());
    EXPECT_TRUE (juce::Rectangle<int> (6, 10, 24, 14).contains (changed)) << changed.toString();
}

TEST (ChannelCntrClass, APressAnywhereBroadcasts)
{
    auto s = strip (0);
    ChangeCounter changes (*s);
    // The point is far from the bars and wheels tested above but inside the 230 by 80 strip.
    s->mouseDown (syntheticMouseEvent (*s, { 200.0f, 70.0f }));
    EXPECT_EQ (changes.count(), 1);
}
