/*
 * Sends synthetic presses, drags, wheel turns and hovers to a WynCont and checks the events that
 * come back, then its value, bounds, colours and drawbar painting. An Input goes through apply to
 * one mouse handler, and a Reports listener collects the resulting events as (kind, value) pairs.
 * The control treats input as a request: it reports the wanted value and keeps its own until
 * setValue is called. Range and type come from setup, so setup precedes setValue, and painting
 * follows both.
 */
#include "SyntheticMouse.h"
#include "kit/WynCont.h"
#include "kit/WynResor.h"
#include "kit/SkinImage.h"
#include "kit/ValueControlSkin.h"
#include "support/Artefacts.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{
// Keeps events in order of arrival. The tests add it after setup and setValue, so it holds what
// the input caused.
struct Reports : WynContListener
{
    std::vector<ControlEvent> events;
    void controlChanged (WynCont*, ControlEvent e) override { events.push_back (e); }

    // Drops the address and reads the value as signed, so a request for -4 compares as -4 and not
    // as its 16 bit pattern.
    std::vector<std::pair<int, int>> kindsAndValues() const
    {
        std::vector<std::pair<int, int>> out;
        for (auto e : events)
            out.push_back ({ ControlEvents::kindOf (e), ControlEvents::signedValueOf (e) });
        return out;
    }
};

/** One input: a press, drag or release at (x, y), a wheel turn, or the pointer coming or going. */
struct Input
{
    enum Kind { down, drag, up, wheelUp, wheelDown, enter, leave } kind;
    int x = 0, y = 0;
};

// Calls the matching handler directly, without a window or a real pointer. A drag after the
// release reports nothing, so a drag row needs a down row before it.
void apply (WynCont& c, const Input& in)
{
    const auto e = syntheticMouseEvent (c, { (float) in.x, (float) in.y });
    juce::MouseWheelDetails wheel {};
    switch (in.kind)
    {
        case Input::down: c.mouseDown (e); break;
        case Input::drag: c.mouseDrag (e); break;
        case Input::up: c.mouseUp (e); break;
        case Input::wheelUp: wheel.deltaY = 0.25f; c.mouseWheelMove (e, wheel); break;
        case Input::wheelDown: wheel.deltaY = -0.25f; c.mouseWheelMove (e, wheel); break;
        case Input::enter: c.mouseEnter (e); break;
        case Input::leave: c.mouseExit (e); break;
    }
}

using Kv = std::vector<std::pair<int, int>>;
} // namespace

// Event lists are compared in full, so an empty one proves that nothing was reported. A request
// equal to the current value is not sent: a knob at 64 dragged by one pixel moves 0 steps and
// stays silent.
TEST (WynCont, InputReportsWhatTheUserAsksForAndNeverChangesTheValue)
{
    WynResor resor;
    struct Case
    {
        const char* what;
        // Steppers (8 and 203) wrap from the maximum, 10 to 2 in a range of 2 to 10. Types 13, 1
        // and 101 ask for the minimum from a higher value: 15 in 10 to 20 asks for 10. Types 200
        // and 201 ignore press, drag and release, yet the wheel still asks for a step.
        int type, minimum, maximum, value;
        // A label shifts the track of type 4 by 14 pixels. The range 137 equals the thumb's travel
        // at height 200, so a pixel is worth one: at y 30 the labelled fader asks for 127, the
        // plain one for 113. Type 10 gives 113 even with a label.
        const char* label;
        bool hover;
        // The fields check both ends of a click: a press at y 10 or a release at y 13 is too high,
        // while 11 and 14 are enough for the value field.
        std::vector<Input> inputs;
        // In this table kind 1 comes from drags, 7 from the wheel and steppers, 6 from latch
        // buttons and lamp switches, 4 from a clicked value field, 2 and 3 from entering and
        // leaving.
        Kv expected;
    };
    using I = Input;
    // Knobs divide the sideways and upward distances by the step size separately, then add them.
    // At 15 pixels a step, 14 right and 14 up give 0 + 0 and no report, while 15 and 15 give 1 +
    // 1, so 5 becomes 7. Drawbars map the pointer's y alone, maximum - (y - 20) * range / 109: y
    // 75 in a range of 127 gives 55 * 127 / 109 = 64, hence 63.
    const Case cases[] = {
        { "knob: two pixels right ask for one more", 3, 0, 127, 64, "", false, { { I::down, 30, 40 }, { I::drag, 32, 40 } }, { { 1, 65 } } },
        { "knob: one pixel lands on the value", 3, 0, 127, 64, "", false, { { I::down, 30, 40 }, { I::drag, 31, 40 } }, {} },
        { "knob: up raises", 3, 0, 127, 64, "", false, { { I::down, 30, 40 }, { I::drag, 30, 34 } }, { { 1, 67 } } },
        { "knob: drag past the minimum asks for the minimum", 3, 0, 127, 3, "", false, { { I::down, 30, 40 }, { I::drag, 10, 40 } }, { { 1, 0 } } },
        { "knob: at the minimum a drag down reports nothing", 3, 0, 127, 0, "", false, { { I::down, 30, 40 }, { I::drag, 30, 60 } }, {} },
        { "small knob: 15 pixels a step, diagonal counts twice", 3, 0, 10, 5, "", false,
          { { I::down, 20, 40 }, { I::drag, 34, 26 }, { I::drag, 35, 25 } }, { { 1, 7 } } },
        { "knob: the drag ends with the release", 3, 0, 127, 64, "", false,
          { { I::down, 30, 40 }, { I::up, 30, 40 }, { I::drag, 40, 40 } }, {} },
        { "wheel at the end of the range", 3, 0, 127, 127, "", false, { { I::wheelUp }, { I::wheelDown } }, { { 7, 126 } } },
        { "wheel at the bottom", 4, -5, 5, -5, "", false, { { I::wheelDown }, { I::wheelUp } }, { { 7, -4 } } },
        { "stepper field wraps from the maximum", 8, 2, 10, 10, "", false, { { I::down, 10, 12 }, { I::up, 10, 14 } }, { { 7, 2 } } },
        { "stepper field steps", 8, 2, 10, 4, "", false, { { I::down, 10, 12 }, { I::up, 10, 14 } }, { { 7, 5 } } },
        { "stepper field: press in the label strip", 8, 2, 10, 4, "", false, { { I::down, 10, 10 }, { I::up, 10, 14 } }, {} },
        { "stepper field: release in the label strip", 8, 2, 10, 4, "", false, { { I::down, 10, 11 }, { I::up, 10, 13 } }, {} },
        { "stepper button wraps from the maximum", 203, 0, 3, 3, "", false, { { I::down, 5, 5 }, { I::up, 5, 5 } }, { { 7, 0 } } },
        { "value field clicked below its label strip", 0, 0, 99, 42, "", false, { { I::down, 10, 11 }, { I::up, 10, 14 } }, { { 4, 42 } } },
        { "value field: press at y 10", 0, 0, 99, 42, "", false, { { I::down, 10, 10 }, { I::up, 10, 14 } }, {} },
        { "value field: release at y 13", 0, 0, 99, 42, "", false, { { I::down, 10, 11 }, { I::up, 10, 13 } }, {} },
        { "indicator ignores the mouse", 200, 0, 1, 0, "", false,
          { { I::down, 5, 5 }, { I::drag, 5, 0 }, { I::up, 5, 5 }, { I::wheelUp } }, { { 7, 1 } } },
        { "bar indicator ignores the mouse", 201, 0, 1, 1, "", false,
          { { I::down, 5, 5 }, { I::drag, 5, 9 }, { I::up, 5, 5 }, { I::wheelDown } }, { { 7, 0 } } },
        { "latch button from the minimum", 13, 0, 127, 0, "", false, { { I::down, 5, 5 }, { I::up, 5, 5 } }, { { 6, 127 } } },
        { "latch button from the maximum", 13, 0, 127, 127, "", false, { { I::down, 5, 5 } }, { { 6, 0 } } },
        { "latch button from between", 13, 10, 20, 15, "", false, { { I::down, 5, 5 } }, { { 6, 10 } } },
        { "lamp switch off", 1, 0, 1, 0, "", false, { { I::down, 5, 5 }, { I::up, 5, 5 } }, { { 6, 1 } } },
        { "lamp switch on", 1, 0, 1, 1, "", false, { { I::down, 5, 5 } }, { { 6, 0 } } },
        { "lamp below, any non-zero value is on", 101, 0, 5, 3, "", false, { { I::down, 5, 5 } }, { { 6, 0 } } },
        { "fader with a label shifts 14 pixels", 4, 0, 137, 0, "Level", false, { { I::down, 5, 30 }, { I::drag, 5, 30 } }, { { 1, 127 } } },
        { "fader without a label", 4, 0, 137, 0, "", false, { { I::down, 5, 30 }, { I::drag, 5, 30 } }, { { 1, 113 } } },
        { "fader below its track asks for the minimum", 4, 0, 127, 64, "", false, { { I::down, 5, 30 }, { I::drag, 5, 400 } }, { { 1, 0 } } },
        { "bar fader: no label shift", 10, 0, 137, 0, "Level", false, { { I::down, 5, 30 }, { I::drag, 5, 30 } }, { { 1, 113 } } },
        { "drawbar: its track's top asks for the maximum, its thumb is 41 long", 77, 0, 8, 0, "", false, { { I::down, 5, 20 }, { I::drag, 5, 20 }, { I::drag, 5, 129 } }, { { 1, 8 } } },
        { "drawbar: moved down asks for less", 77, 0, 127, 127, "", false, { { I::down, 5, 40 }, { I::drag, 5, 75 } }, { { 1, 63 } } },
        { "drawbar: at its track's foot asks for the minimum", 77, 0, 127, 127, "", false, { { I::down, 5, 40 }, { I::drag, 5, 129 } }, { { 1, 0 } } },
        { "hover reported", 3, 0, 127, 64, "", true, { { I::enter }, { I::leave } }, { { 2, 0 }, { 3, 0 } } },
        { "hover not reported", 3, 0, 127, 64, "", false, { { I::enter }, { I::leave } }, {} },
        { "drawbar at its minimum, wheel down", 77, 0, 8, 0, "", false, { { I::wheelDown } }, {} },
    };
    for (const auto& c : cases)
    {
        WynCont control (resor);
        control.setup (7, c.label, 0, 0, 60, 200, c.minimum, c.maximum, c.type);
        control.setEventAddress (7, 0, 0);
        control.setValue (c.value, "v");
        control.hoverReporting = c.hover;
        Reports reports;
        control.addListener (&reports);
        for (const auto& in : c.inputs)
            apply (control, in);
        EXPECT_EQ (reports.kindsAndValues(), c.expected) << c.what;
        // Two wheel turns in one case therefore both count from the same value: from 127, up asks
        // for nothing and down asks for 126.
        EXPECT_EQ (control.getValue(), c.value) << c.what << ": input changed the value";
    }
}

TEST (WynCont, ReportsCarryItsAddressAndAMaskedValue)
{
    WynResor resor;
    WynCont control (resor);
    control.setup (1, "Pan", 0, 0, 60, 80, -64, 63, 3);
    control.setEventAddress (300, 15, 9);
    control.setValue (-64, "-64");
    Reports first, second;
    std::vector<int> order;
    struct Tagged : WynContListener
    {
        std::vector<int>& order;
        int tag;
        Tagged (std::vector<int>& o, int t) : order (o), tag (t) {}
        void controlChanged (WynCont*, ControlEvent) override { order.push_back (tag); }
    } a (order, 1), b (order, 2);
    control.addListener (&first);
    control.addListener (&a);
    control.addListener (&b);
    // Adding a listener again moves it to the end and does not make it run twice: a, b, a ends as
    // b, a, hence { 2, 1 }.
    control.addListener (&a);
    control.mouseWheelMove (syntheticMouseEventAtCentre (control), { 0.0f, 1.0f, false, false, false });
    ASSERT_EQ (first.events.size(), 1u);
    const auto e = first.events[0];
    EXPECT_EQ (ControlEvents::kindOf (e), 7);
    EXPECT_EQ (ControlEvents::idOf (e), 300);
    EXPECT_EQ (ControlEvents::groupOf (e), 15);
    EXPECT_EQ (ControlEvents::channelOf (e), 9);
    EXPECT_EQ (ControlEvents::valueOf (e), 0xFFC1); // -63 in 16 bits
    EXPECT_EQ (order, (std::vector<int> { 2, 1 }));
}

// An unset value lies outside the range: -9 before setup, and 4 after it for a range that starts
// at 5.
TEST (WynCont, ValueIsUnsetUntilThePageSetsItThenClampedWithItsTextKept)
{
    WynResor resor;
    WynCont control (resor);
    EXPECT_EQ (control.getValue(), -9);
    control.setup (1, "Level", 10, 20, 60, 200, 5, 100, 4);
    EXPECT_EQ (control.getValue(), 4);
    EXPECT_EQ (control.getBounds(), juce::Rectangle<int> (10, 20, 60, 200));
    EXPECT_EQ (control.getThumbOffset(), 138) << "set-up places the thumb at the minimum";

    control.setValue (500, "500 as typed");
    EXPECT_EQ (control.getValue(), 100);
    EXPECT_EQ (control.getValueText(), "500 as typed");
    EXPECT_EQ (control.getThumbOffset(), 1);
    control.setValue (-3, "");
    EXPECT_EQ (control.getValue(), 5);

    // Offsets count from the home position, 10 + 4 and 20 - 2. The second move gives 11 and 21,
    // where adding up would give 15 and 19.
    control.moveScaled (4, -2);
    EXPECT_EQ (control.getBounds(), juce::Rectangle<int> (14, 18, 60, 200));
    control.moveScaled (1, 1);
    EXPECT_EQ (control.getBounds(), juce::Rectangle<int> (11, 21, 60, 200)) << "moves from its home, not from where it is";
    EXPECT_EQ (control.getHomeBounds(), juce::Rectangle<int> (10, 20, 60, 200));
}

TEST (WynCont, ColoursByTypeAndTheDimmedVariant)
{
    WynResor resor;
    const std::pair<int, juce::uint32> valueColours[] = { { 0, 0xFFFCFCFC }, { 8, 0xFFDADADA }, { 203, 0xFF555555 },
                                                          { 3, 0xFFFFFFFF }, { 4, 0xFFFFFFFF }, { 202, 0xFFFFFFFF } };
    for (auto [type, colour] : valueColours)
    {
        WynCont control (resor);
        control.setup (1, "x", 0, 0, 60, 60, 0, 10, type);
        EXPECT_EQ (control.valueColour.getARGB(), colour) << type;
        EXPECT_EQ (control.textColour.getARGB(), 0xDDFFFFFFu) << type;
        // 80 selects the dimmed text colour, with alpha 0xAA in place of 0xDD, and 0 brings back
        // the normal one, so the calls do not build up.
        control.applyColours (80);
        EXPECT_EQ (control.textColour.getARGB(), 0xAACACACAu) << type;
        control.applyColours (0);
        EXPECT_EQ (control.textColour.getARGB(), 0xDDFFFFFFu) << type;
    }
}

// Without its picture a drawbar shows only its shadows: the handle's, 32 x 54 at
// (c + 5, p + 101), and the shaft's, 8 x 100 at (c + 26, p), both 0x44000000; the bands
// where the shaft leaves the panel darken the top rows over the picture's width.
TEST (WynCont, DrawbarShadowsFallWhereTheShaftAndTheHandleCastThem)
{
    WynResor resor;
    WynCont bar (resor);
    const int width = 60, c = (width - ValueControlSkin::drawbarWidth) / 2;
    bar.setup (3, {}, 0, 0, width, 178, 0, 8, WynCont::drawbar);
    bar.setValue (4, {});
    const int p = bar.drawbarOffset();
    ASSERT_EQ (p, -46);
    juce::Image image (juce::Image::RGB, width, 178, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xFF808080));
        bar.paintEntireComponent (g, false);
    }
    // Black at alpha 0x44 over grey 0x80 leaves 128 * (1 - 68 / 255), about 94.
    const auto shadowed = juce::Colour (0xFF808080).overlaidWith (juce::Colour (0x44000000));
    struct Point
    {
        int x, y;
        bool inShadow;
    };
    // The points stand on either side of the edges: the shaft fills columns c + 26 to c + 33 down
    // to row p + 99, the handle columns c + 5 to c + 36 and rows p + 101 to p + 154. With p at -46
    // the handle covers rows 55 to 108. Row 12 lies below the dark bands, so it shows the plain
    // shadow colour.
    const Point points[] = {
        { c + 26, 12, true }, { c + 33, 12, true }, { c + 25, 12, false }, { c + 34, 12, false },
        { c + 26, p + 99, true }, { c + 26, p + 100, false },
        { c + 5, p + 101, true }, { c + 36, p + 101, true }, { c + 4, p + 101, false }, { c + 37, p + 101, false },
        { c + 20, p + 154, true }, { c + 20, p + 155, false }, { c + 20, p + 100, false },
    };
    for (const auto& pt : points)
    {
        const auto seen = image.getPixelAt (pt.x, pt.y);
        const auto expected = pt.inShadow ? shadowed : juce::Colour (0xFF808080);
        EXPECT_NEAR (seen.getRed(), expected.getRed(), 1) << pt.x - c << ", " << pt.y - p << " from (c, p)";
    }
    // This point is beside the shaft and far above the handle, so neither of their shadows can
    // darken it.
    EXPECT_LT (image.getPixelAt (c + 10, 3).getRed(), 0x80) << "the bands at the top";
}

// The drawbar's picture stands raised by its value: the nine steps of a range up to 8
// each at an offset of its own, a longer range at -(0.72 v + 3); the handle at the
// picture's foot, and a drag that moves it up raises the value.
TEST (WynCont, DrawbarStandsRaisedByItsValue)
{
    using namespace ValueControlSkin;
    const int steps[] = { -3, -14, -25, -36, -46, -55, -67, -78, -91 };
    for (int v = 0; v <= 8; ++v)
        EXPECT_EQ (drawbarOffset (v, 8), steps[v]) << v;
    // A range of 127 uses the formula: 100 gives -(72 + 3) = -75, and 127 gives -94.44, which
    // becomes -94. Values outside the range take the end entry: -1 of 8 stands at -3, 9 of 8 at
    // -91.
    for (const auto& [value, maximum, offset] : { std::tuple { 0, 127, -3 }, { 100, 127, -75 }, { 127, 127, -94 }, { -1, 8, -3 }, { 9, 8, -91 } })
        EXPECT_EQ (drawbarOffset (value, maximum), offset) << value << " of " << maximum;

    WynResor resor;
    WynCont bar (resor);
    bar.setup (3, {}, 0, 0, 35, 178, 0, 8, WynCont::drawbar);
    EXPECT_EQ (bar.getThumbLength(), 41);
    bar.drawbarImage = loadSkinImage (VX9Resources::DrawbarWhite_png, VX9Resources::DrawbarWhite_pngSize);
    // shaftX runs down the middle of the shaft. handleX, 3 pixels in from the picture's left,
    // misses the shaft and meets the handle, which tells the two apart.
    const int c = (35 - drawbarWidth) / 2, shaftX = c + drawbarShaftX + drawbarShaftWidth / 2, handleX = c + 3;
    // Black shadows stay black on the black background, so a lit pixel comes from the picture.
    auto lit = [] (const juce::Image& image, int x, int y) { return image.getPixelAt (x, y).getBrightness() > 0.3f; };
    int lastHandleTop = 1000;
    for (int value = 0; value <= 8; ++value)
    {
        SCOPED_TRACE (value);
        bar.setValue (value, juce::String (value));
        juce::Image image (juce::Image::ARGB, 35, 178, true);
        {
            juce::Graphics g (image);
            g.fillAll (juce::Colours::black);
            bar.paintEntireComponent (g, false);
        }
        const int p = bar.drawbarOffset();
        EXPECT_EQ (p, steps[value]);
        const int handleTop = p + drawbarShaftLength;
        EXPECT_LT (handleTop, lastHandleTop) << "a higher value stands higher";
        lastHandleTop = handleTop;
        int shaftRows = 0;
        // Counting starts under the dark bands, and 80 percent leaves room for darker rows in the
        // picture. With the handle at row 12 or higher nothing is counted and the bound is not
        // positive, so the check passes.
        for (int y = 12; y < handleTop; ++y)
            shaftRows += lit (image, shaftX, y) ? 1 : 0;
        EXPECT_GE (shaftRows, (handleTop - 12) * 8 / 10) << "the shaft reaches down to the handle";
        int handleRows = 0;
        for (int y = juce::jmax (12, handleTop + 6); y < handleTop + drawbarHandleLength - 6; ++y)
            handleRows += lit (image, handleX, y) ? 1 : 0;
        EXPECT_GE (handleRows, (handleTop + drawbarHandleLength - 6 - juce::jmax (12, handleTop + 6)) * 7 / 10) << "the handle below the shaft";
        if (handleTop - 3 > 12)
        {
            EXPECT_FALSE (lit (image, handleX, handleTop - 3)) << "nothing of the handle above the shaft's end";
        }
        for (int y = handleTop + drawbarHandleLength + 5; y < 148; ++y)
            EXPECT_FALSE (lit (image, shaftX, y)) << "nothing below the handle at " << y;
        if (value == 4)
            saveArtefactPicture (image, "drawbar-4.png");
    }

    // Held and moved up 30 pixels, it asks for about 30 / 109 of its range more.
    bar.setValue (2, "2");
    Reports reports;
    bar.addListener (&reports);
    apply (bar, { Input::down, shaftX, 100 });
    apply (bar, { Input::drag, shaftX, 70 });
    apply (bar, { Input::drag, shaftX, 120 });
    // The value follows y, not the distance moved: y 70 gives 50 * 8 / 109 = 3 and asks for 5, y
    // 120 gives 100 * 8 / 109 = 7 and asks for 1. The control stays at 2 throughout, so both
    // requests differ from it and are reported.
    EXPECT_EQ (reports.kindsAndValues(), (Kv { { 1, 8 - (70 - 20) * 8 / 109 }, { 1, 8 - (120 - 20) * 8 / 109 } }));
    EXPECT_GT (ControlEvents::signedValueOf (reports.events[0]), ControlEvents::signedValueOf (reports.events[1]));
}
