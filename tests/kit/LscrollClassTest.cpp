/*
 * Drives LscrollClass through its three modes, scroll bar, range bar and drag surface, with
 * synthetic mouse events, and checks the position or range, the result code, the change messages
 * and the painted colours. The modes share members, so the same field can mean different things: a
 * range bar keeps the range high of the press in position, and a drag surface keeps the pressed
 * position in rangeHigh. Expected values follow from the sizes passed to scroller, so changing a
 * size means working out its numbers again.
 */
#include "ControlProbes.h"
#include "SyntheticMouse.h"
#include "kit/LscrollClass.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
// A negative maximum, the default, keeps the one that belongs to the mode: 100 for a scroll bar,
// 127 for a range bar. The assignment comes after setStyleAndBounds, which would otherwise have
// the last word. A test that wants a negative maximum has to set the member itself.
std::unique_ptr<LscrollClass> scroller (int orientation, int width, int height, int mode, int maximum = -1)
{
    auto s = std::make_unique<LscrollClass>();
    s->setStyleAndBounds (orientation, 0, 0, width, height, mode);
    if (maximum >= 0)
        s->maximum = maximum;
    return s;
}

juce::MouseEvent at (LscrollClass& s, int x, int y)
{
    return syntheticMouseEvent (s, { (float) x, (float) y });
}

void press (LscrollClass& s, int x, int y)
{
    s.mouseDown (at (s, x, y));
    s.mouseUp (at (s, x, y));
}

// The expected colour of a translucent ARGB colour painted on another one.
juce::Colour over (juce::uint32 top, juce::uint32 below)
{
    return juce::Colour (below).overlaidWith (juce::Colour (top));
}

// Compares red, green and blue only. The tolerance takes up the rounding of blended colours.
bool near (juce::Colour a, juce::Colour b, int tolerance = 2)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}
} // namespace

TEST (LscrollClass, ScrollBarPressesStepByCapAndTrack)
{
    // A vertical bar 16 x 200 with maximum 100: at position 50 its thumb spans 79-121
    // (16 + 126 / 100 x 50). A horizontal bar 200 x 16 the same along x.
    const struct
    {
        // The caps are 16 long and the thumb 42, which leaves 200 - 32 - 42 = 126 pixels of
        // travel. A press on the track steps by 10 either way. A cap steps by 10 on a vertical bar
        // but by 1 on a horizontal one. Steps stop at 0 and 100: 95 goes to 100 and 4 to 0.
        const char* what;
        int orientation, start, x, y, expected;
    } rows[] = {
        { "vertical, top cap", LscrollClass::vertical, 50, 8, 10, 40 },
        { "vertical, bottom cap", LscrollClass::vertical, 50, 8, 190, 60 },
        { "vertical, bottom cap near the end", LscrollClass::vertical, 95, 8, 190, 100 },
        { "vertical, top cap near the start", LscrollClass::vertical, 4, 8, 3, 0 },
        { "vertical, track above the thumb", LscrollClass::vertical, 50, 8, 60, 40 },
        { "vertical, track below the thumb", LscrollClass::vertical, 50, 8, 150, 60 },
        { "vertical, on the thumb", LscrollClass::vertical, 50, 8, 100, 50 },
        { "horizontal, left cap", LscrollClass::horizontal, 50, 10, 8, 49 },
        { "horizontal, right cap", LscrollClass::horizontal, 50, 190, 8, 51 },
        { "horizontal, track left of the thumb", LscrollClass::horizontal, 50, 60, 8, 40 },
        { "horizontal, track right of the thumb", LscrollClass::horizontal, 50, 150, 8, 60 },
        { "horizontal, on the thumb", LscrollClass::horizontal, 50, 100, 8, 50 },
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE (r.what);
        const bool vertical = r.orientation == LscrollClass::vertical;
        auto s = scroller (r.orientation, vertical ? 16 : 200, vertical ? 200 : 16, LscrollClass::scrollBar);
        s->setPosition (r.start);
        s->mouseDown (at (*s, r.x, r.y));
        EXPECT_EQ (s->position, r.expected);
        // A press that leaves the position alone is taken to be one on the thumb. That holds only
        // while every other row really moves: a cap press starting at the limit would need its own
        // expectation.
        EXPECT_EQ (s->dragging, r.expected == r.start);
        EXPECT_EQ (s->resultCode, 7);
    }
}

TEST (LscrollClass, AClampedStepBroadcastsOnceAndThenNothing)
{
    auto s = scroller (LscrollClass::vertical, 16, 200, LscrollClass::scrollBar);
    s->setPosition (95);
    ChangeCounter changes (*s);
    // The step of 10 from 95 is cut to 100 and still counts as a change. The second press finds
    // the position at its limit, changes nothing and sends nothing.
    s->mouseDown (at (*s, 8, 195));
    EXPECT_EQ (s->position, 100);
    EXPECT_EQ (changes.count(), 1);
    s->mouseDown (at (*s, 8, 195));
    EXPECT_EQ (changes.count(), 1);
    // The release reports result code 6 with one more change message.
    s->mouseUp (at (*s, 8, 195));
    EXPECT_EQ (s->resultCode, 6);
    EXPECT_EQ (changes.count(), 2);
}

TEST (LscrollClass, DraggingTheThumbFollowsThePointer)
{
    auto s = scroller (LscrollClass::vertical, 16, 200, LscrollClass::scrollBar);
    s->setPosition (50);
    // Presses the exact middle of the thumb, which spans 79 to 121, so the first drag to the same
    // y gives 50 again.
    s->mouseDown (at (*s, 8, 100));
    ASSERT_TRUE (s->dragging);
    // (y - 21 - 16) / (126 / 100)
    for (auto [y, expected] : { std::pair { 100, 50 }, { 120, 65 }, { 37, 0 }, { 10, 0 }, { 190, 100 } })
    {
        s->mouseDrag (at (*s, 8, y));
        EXPECT_EQ (s->position, expected) << y;
        EXPECT_EQ (s->resultCode, 7);
    }
    s->mouseUp (at (*s, 8, 190));
    EXPECT_FALSE (s->dragging);
    s->mouseDrag (at (*s, 8, 100));
    EXPECT_EQ (s->position, 100); // no drag without a press on the thumb
}

TEST (LscrollClass, TheWheelStepsAndReportsActivity)
{
    auto s = scroller (LscrollClass::vertical, 16, 200, LscrollClass::scrollBar);
    s->wheelStep = 3;
    // One turn moves by the whole wheelStep, whatever the size of the delta: 0.5 gives 3, not 1.5.
    // Of the two turns back, the first reaches 0 and the second is held there.
    turnMouseWheel (*s, 0.5f);
    EXPECT_EQ (s->position, 3);
    EXPECT_EQ (s->resultCode, 7);
    turnMouseWheel (*s, -0.5f);
    turnMouseWheel (*s, -0.5f);
    EXPECT_EQ (s->position, 0);
}

TEST (LscrollClass, ARangeBarDragsTheWholeRangeWithinItsEnds)
{
    // With height and maximum both 127, one pixel of drag is one unit of the range.
    auto s = scroller (LscrollClass::vertical, 20, 127, LscrollClass::rangeBar);
    EXPECT_EQ (s->maximum, 127);
    EXPECT_EQ (s->position, 0);
    const struct
    {
        // Values grow upwards while y grows downwards: dragging from 60 to 70 lowers the range by
        // 10, to 30 and 50. At the ends the range keeps its width of 20 and stops, at 107 to 127
        // or at 0 to 20.
        int toY, low, high;
    } rows[] = { { -500, 107, 127 }, { 1000, 0, 20 }, { 70, 30, 50 }, { 50, 50, 70 }, { 60, 40, 60 } };
    for (const auto& r : rows)
    {
        s->setRangeMarks (40, 60);
        ChangeCounter changes (*s);
        const int before = changes.count(); // the last release's message
        // The range 40 to 60 covers rows 67 to 87, so this press lies above it and still takes
        // hold of it.
        s->mouseDown (at (*s, 10, 60));
        s->mouseDrag (at (*s, 10, r.toY));
        EXPECT_EQ (s->rangeLow, r.low) << r.toY;
        EXPECT_EQ (s->rangeHigh, r.high) << r.toY;
        // Only the last row, a drag back to the pressed y, ends with the high mark at 60. It is
        // the one that must send no message.
        EXPECT_EQ (changes.count() - before, r.high == 60 ? 0 : 1) << r.toY;
        s->mouseUp (at (*s, 10, r.toY));
    }
    // The range high at the press is kept in the position member.
    EXPECT_EQ (s->position, 60);
}

TEST (LscrollClass, ASwitchSurfaceTogglesOrPicksTheSlotUnderThePointer)
{
    // A maximum of 1 makes two slots of 20 pixels. A press flips the value wherever it lands: x 10
    // lies in slot 0 and still turns 0 into 1.
    auto toggle = scroller (LscrollClass::horizontal, 40, 20, LscrollClass::dragSurface, 1);
    toggle->clickMode = 2;
    ChangeCounter changes (*toggle);
    press (*toggle, 10, 10);
    EXPECT_EQ (toggle->position, 1);
    EXPECT_EQ (changes.count(), 1); // the release adds no message
    press (*toggle, 10, 10);
    EXPECT_EQ (toggle->position, 0);
    EXPECT_EQ (changes.count(), 2);
    // After the press's toggle a drag goes by the slot under the pointer once it leaves the pressed one.
    toggle->mouseDown (at (*toggle, 25, 10));
    EXPECT_EQ (toggle->position, 1);
    EXPECT_EQ (changes.count(), 3);
    // Messages come only when the slot changes. Positions outside the surface count as the nearest
    // slot, so -5 stays at 0 and 90 stays at 1.
    for (auto [x, expected, messages] : { std::tuple { 30, 1, 3 }, { 39, 1, 3 }, { 10, 0, 4 }, { -5, 0, 4 }, { 21, 1, 5 }, { 90, 1, 5 } })
    {
        toggle->mouseDrag (at (*toggle, x, 10));
        EXPECT_EQ (toggle->position, expected) << x;
        EXPECT_EQ (changes.count(), messages) << x;
    }
    toggle->mouseUp (at (*toggle, 90, 10));
    EXPECT_EQ (changes.count(), 5);

    // A maximum of 3 makes four slots of 25 pixels, and now the press picks its slot instead of
    // flipping. A slot begins on its left edge: 24 is still slot 0 and 25 is slot 1.
    auto slots = scroller (LscrollClass::horizontal, 100, 20, LscrollClass::dragSurface, 3);
    slots->clickMode = 2;
    slots->mouseDown (at (*slots, 10, 10));
    EXPECT_EQ (slots->position, 0);
    for (auto [x, expected] : { std::pair { 60, 2 }, { 24, 0 }, { 25, 1 }, { 99, 3 }, { 500, 3 }, { -30, 0 } })
    {
        slots->mouseDrag (at (*slots, x, 10));
        EXPECT_EQ (slots->position, expected) << x;
    }
}

TEST (LscrollClass, ADragSurfaceMovesFromThePositionAtThePress)
{
    // Vertical: one step per height / maximum pixels; above the top edge one step down per event.
    auto v = scroller (LscrollClass::vertical, 20, 100, LscrollClass::dragSurface, 50);
    v->setPosition (20);
    v->mouseDown (at (*v, 10, 50));
    EXPECT_EQ (v->rangeHigh, 20); // the position at the press
    // A step is 100 / 50 = 2 pixels, so 10 pixels up take 5 off. The next drag counts from the
    // pressed position too: 11 pixels down are 5.5 steps, cut to 5, giving 20 + 5 = 25.
    v->mouseDrag (at (*v, 10, 40));
    EXPECT_EQ (v->position, 15);
    v->mouseDrag (at (*v, 10, 61));
    EXPECT_EQ (v->position, 25);
    // Beyond the edge the distance no longer matters. Each event takes one from the current
    // position, so 25 becomes 23 after two.
    v->mouseDrag (at (*v, 10, -1));
    v->mouseDrag (at (*v, 10, -1));
    EXPECT_EQ (v->position, 23);

    // Horizontal: one step per `maximum` pixels; left of the left edge one step down per event.
    auto h = scroller (LscrollClass::horizontal, 100, 20, LscrollClass::dragSurface, 10);
    h->setPosition (5);
    h->mouseDown (at (*h, 50, 10));
    h->mouseDrag (at (*h, 30, 10));
    EXPECT_EQ (h->position, 3);
    // 25 pixels to the right are 2.5 steps of 10, cut to 2 and added to the 5 held at the press,
    // not to the 3 just reached.
    h->mouseDrag (at (*h, 75, 10));
    EXPECT_EQ (h->position, 7);
    h->mouseDrag (at (*h, -1, 10));
    EXPECT_EQ (h->position, 6);
}

TEST (LscrollClass, SettingAndMovingRepaintAsTheirModeSays)
{
    for (int mode : { 0, 1, 2 })
    {
        SCOPED_TRACE (mode);
        auto s = scroller (LscrollClass::vertical, 16, 127, mode);
        RepaintWatch repaints (*s);
        ChangeCounter changes (*s);
        s->setPosition (10);
        s->setRangeMarks (5, 9);
        // In modes 0 and 1 each of the two setters asks for one repaint; a drag surface asks for
        // none.
        EXPECT_EQ (repaints.areas.size(), mode == 2 ? 0u : 2u);
        EXPECT_EQ (changes.count(), 1);
        s->setPosition (10);
        s->setClamped (500);
        EXPECT_EQ (s->position, s->maximum);
        // The argument is the new high mark. The low mark follows at the old width of 4, giving 16
        // and 20.
        s->moveRange (20);
        EXPECT_EQ (s->rangeLow, 16);
        EXPECT_EQ (s->rangeHigh, 20);
        EXPECT_EQ (changes.count(), 2); // setClamped and moveRange broadcast together
        // The count is the same as before: setting an equal position, setClamped and moveRange
        // send messages but request no repaint.
        EXPECT_EQ (repaints.areas.size(), mode == 2 ? 0u : 2u);
    }
}

TEST (LscrollClass, ZeroMaximaAndTinyBarsDoNotMoveOrCrash)
{
    // Collects the sizes and maxima that make the step formulas awkward: bars 3 pixels long,
    // shorter than their two caps, and maxima of 0 or less, by which a step length can't be
    // divided.
    std::vector<std::unique_ptr<LscrollClass>> bars;
    bars.push_back (scroller (LscrollClass::vertical, 16, 3, LscrollClass::scrollBar, 0));
    bars.push_back (scroller (LscrollClass::vertical, 16, 3, LscrollClass::scrollBar, 100));
    bars.push_back (scroller (LscrollClass::horizontal, 3, 16, LscrollClass::scrollBar, 0));
    bars.push_back (scroller (LscrollClass::vertical, 16, 3, LscrollClass::rangeBar, 0));
    bars.push_back (scroller (LscrollClass::vertical, 16, 3, LscrollClass::dragSurface, 0));
    bars.push_back (scroller (LscrollClass::horizontal, 3, 16, LscrollClass::dragSurface, 0));
    bars.push_back (scroller (LscrollClass::horizontal, 3, 16, LscrollClass::dragSurface, 5));
    bars.back()->clickMode = 2;
    bars.push_back (scroller (LscrollClass::horizontal, 0, 0, LscrollClass::dragSurface, -1));
    bars.back()->clickMode = 2;
    // Set by hand, because scroller reads -1 as "keep the mode's own maximum".
    bars.back()->maximum = -1;
    for (auto& s : bars)
    {
        const bool range = s->mode == LscrollClass::rangeBar;
        // A range bar's drag moves its range; the others move the position.
        auto moved = [&] { return range ? s->rangeHigh : s->position; };
        const int before = moved();
        s->mouseDown (at (*s, 1, 1));
        for (int p : { 2, 50, -50 })
            s->mouseDrag (at (*s, p, p));
        s->mouseUp (at (*s, 2, 2));
        paintedImage (*s);
        // With nothing to scroll, neither press, drag nor release may shift the value.
        if (s->maximum <= 0)
        {
            EXPECT_EQ (moved(), before);
        }
        // A range bar is left out because its position only holds the range high of the last
        // press. For the others a negative maximum counts as 0, so the position has to be exactly
        // 0.
        if (! range)
        {
            EXPECT_GE (s->position, 0);
            EXPECT_LE (s->position, juce::jmax (0, s->maximum));
        }
    }
}

TEST (LscrollClass, PaintsEachModeInItsColours)
{
    // Mode 0, vertical: the track between the caps in 0x55555555 over the fill.
    auto bar = scroller (LscrollClass::vertical, 16, 200, LscrollClass::scrollBar);
    // At position 0 the thumb covers 16 to 58, so y 30 hits it and y 150 hits bare track.
    bar->setPosition (0);
    auto image = paintedImage (*bar);
    EXPECT_TRUE (near (image.getPixelAt (8, 150), over (0x55555555, 0xFF191919))) << image.getPixelAt (8, 150).toDisplayString (true);
    EXPECT_EQ (image.getPixelAt (0, 150), juce::Colours::black); // the track's outline
    EXPECT_NE (image.getPixelAt (8, 30), image.getPixelAt (8, 150)); // the thumb at the top

    // Mode 0, horizontal: the track in 0xFF808080, the thumb at the far end at 100.
    auto across = scroller (LscrollClass::horizontal, 200, 16, LscrollClass::scrollBar);
    // At 100 the thumb starts at 16 + 126 = 142 and ends at 184, which puts x 170 on it and x 40
    // on the track.
    across->setPosition (100);
    image = paintedImage (*across);
    EXPECT_EQ (image.getPixelAt (40, 8), juce::Colour (0xFF808080));
    EXPECT_NE (image.getPixelAt (170, 8), juce::Colour (0xFF808080));

    // Mode 1: black, the range over (maximum - high) .. (maximum - low) rows.
    auto range = scroller (LscrollClass::vertical, 20, 254, LscrollClass::rangeBar);
    range->setRangeMarks (27, 77);
    // 254 pixels for 127 units make 2 rows a unit: (127 - 77) x 2 = 100 and (127 - 27) x 2 = 200.
    // The probes at y 150 and y 90 lie inside and just above that span.
    EXPECT_EQ (range->rangeRows(), std::make_pair (100, 200));
    image = paintedImage (*range);
    EXPECT_TRUE (near (image.getPixelAt (10, 150), over (0x55CCCCCC, 0xFF000000)));
    EXPECT_EQ (image.getPixelAt (10, 90), juce::Colours::black);
    EXPECT_TRUE (near (image.getPixelAt (0, 50), over (0x88555555, 0xFF000000)));

    // Mode 2: a translucent rounded surface with a black outline.
    auto surface = scroller (LscrollClass::horizontal, 100, 40, LscrollClass::dragSurface);
    image = paintedImage (*surface);
    EXPECT_TRUE (near (image.getPixelAt (50, 20), over (0x22000000, 0xFF191919)));
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xFF191919)); // outside the rounded corner
}
