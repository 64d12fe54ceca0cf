/*
 * Pins down how a value within a range becomes a knob frame or a thumb offset in pixels, and how a
 * drag turns back into a value. The first two tests call the arithmetic directly with tables of
 * numbers; the last sets up real controls and expects the same results from their getters. The
 * functions take the width of the range, not its two ends, so the tests pass maximum - minimum.
 * That width is zero for a range of one value, and each conversion has to give a fixed answer
 * then.
 */
#include "kit/OrvCont.h"
#include "kit/ValueStyleData.h"
#include "kit/WynCont.h"
#include "link/MidiCntrState.h"

#include <gtest/gtest.h>

#include <limits>

TEST (ValueStyleData, KnobFrames)
{
    struct Case
    {
        const char* what;
        int value, minimum, maximum, frame;
    };
    // The numbers in the labels are positions before rounding. Halves go to the even neighbour,
    // 2.5 and 1.5 both to 2, but the top differs: 53.40 already shows the last frame, 54, where
    // plain rounding would stop at 53. A value outside the range stays within the frames, as -5
    // shows frame 0.
    const Case cases[] = {
        { "minimum", 0, 0, 127, 0 },
        { "maximum", 127, 0, 127, 54 },
        { "negative range start", -64, -64, 63, 0 },
        { "computed 53.40", 2830, 0, 3000, 54 },
        { "computed 53.60", 2841, 0, 3000, 54 },
        { "computed 52.98 rounds", 2808, 0, 3000, 53 },
        { "half rounds down to even (2.5)", 53, 0, 1200, 2 },
        { "half rounds up to even (1.5)", 53, 0, 2000, 2 },
        { "half rounds to even zero (0.5)", 53, 0, 6000, 0 },
        { "below the minimum", -5, 0, 127, 0 },
        { "range of zero", 7, 7, 7, 0 },
        { "range of zero, value elsewhere", 9, 7, 7, 0 },
    };
    for (auto& c : cases)
        EXPECT_EQ (ValueStyleData::knobFrame (c.value, c.minimum, c.maximum - c.minimum), c.frame) << c.what;
}

TEST (ValueStyleData, FaderAndSliderOffsets)
{
    struct Case
    {
        const char* what;
        int value, minimum, maximum, steps, offset;
    };
    // The offset is 1 + (maximum - value) * steps / range with the fraction cut off, so it shrinks
    // as the value grows. For 64 of 0..127 that is 63 * 133 / 127 = 65.98, giving 66; for 0 of
    // -64..63 it is 63 * 137 / 127 = 67.96, giving 68. A range of zero gives the offset of the
    // maximum.
    const Case cases[] = {
        { "value box fader at the maximum", 127, 0, 127, 133, 1 },
        { "value box fader at the minimum", 0, 0, 127, 133, 134 },
        { "a range smaller than the track moves by fractions", 64, 0, 127, 133, 66 },
        { "control fader at the minimum", 0, 0, 127, 137, 138 },
        { "control fader, negative range", 0, -64, 63, 137, 68 },
        { "range of zero", 5, 5, 5, 133, 1 },
    };
    for (auto& c : cases)
        EXPECT_EQ (ValueStyleData::faderThumbOffset (c.value, c.maximum, c.maximum - c.minimum, c.steps), c.offset) << c.what;

    // The slider runs the other way from the fader: the offset starts at the 10 pixels passed last
    // and grows with the value, to 10 + 109 = 119 at the maximum.
    EXPECT_EQ (ValueStyleData::sliderThumbOffset (0, 0, 127, 109, 10), 10);
    EXPECT_EQ (ValueStyleData::sliderThumbOffset (127, 0, 127, 109, 10), 119);
    EXPECT_EQ (ValueStyleData::sliderThumbOffset (3, 3, 3, 109, 10), 10) << "range of zero";
    // What a drag asks for, the inverse of the offsets.
    EXPECT_EQ (ValueStyleData::faderValueAt (0, 127, 127, 133), 127);
    // Positions here are counted without the fader's leading pixel, so the minimum is at 133, not
    // at the 134 of the table above.
    EXPECT_EQ (ValueStyleData::faderValueAt (133, 127, 127, 133), 0);
    EXPECT_EQ (ValueStyleData::faderValueAt (10, 5, 0, 133), 5) << "range of zero";
    EXPECT_EQ (ValueStyleData::sliderValueAt (109, 0, 127, 109), 127);
    // -0.5 * 10 / 109 is about -0.05, so the sum is 4.95 and is cut to 4. Cutting before the
    // addition would give 5.
    EXPECT_EQ (ValueStyleData::sliderValueAt (-0.5, 5, 10, 109), 4) << "truncated after the minimum is added";
    // The two moves count with opposite signs: 3 and -3 raise 10 by 2, and the mirrored pair
    // lowers it by the same 2.
    EXPECT_EQ (ValueStyleData::knobDragValue (10, 3, -3, 2.0), 12);
    EXPECT_EQ (ValueStyleData::knobDragValue (10, -3, 3, 2.0), 8);
    // The move is held at the smallest int before the start value of 10 is added, which is why the
    // result is 10 above that limit. Converting -1e300 to int directly is undefined in C++.
    EXPECT_EQ (ValueStyleData::knobDragValue (10, -1e300, 0, 2.0), std::numeric_limits<int>::min() + 10) << "saturates, never wraps";
}

TEST (ValueStyleData, ControlsShowTheirStyleData)
{
    MidiCntrState state;
    // The boxes keep working with the state they are given here, so it is declared before them and
    // is destroyed after them.
    auto box = [&state] (int style, float width, float height) {
        auto b = std::make_unique<OrvCont> (&state);
        b->setParameter (1, "x", 0, 127, 0);
        b->setStyle (style, 0, 0, width, height);
        return b;
    };
    auto knob = box (OrvCont::knob, 80, 84);
    knob->setValue (127);
    EXPECT_EQ (knob->getKnobFrame(), 54);
    // Range and value are both set again, as the 127 from before lies outside the new range.
    knob->setRange (0, 0);
    knob->setValue (0);
    EXPECT_EQ (knob->getKnobFrame(), 0) << "a range of zero";

    auto fader = box (OrvCont::fader, 60, 190);
    EXPECT_EQ (fader->getThumbOffset(), 134);
    fader->setValue (127);
    EXPECT_EQ (fader->getThumbOffset(), 1);
    fader->setRange (9, 9);
    fader->setValue (9);
    EXPECT_EQ (fader->getThumbOffset(), 1) << "a range of zero";

    auto slider = box (OrvCont::slider, 260, 40);
    EXPECT_EQ (slider->getSliderOffset(), 110);
    EXPECT_EQ (slider->getThumbOffset(), 10);

    WynCont control (state.imageHolder);
    control.setup (1, "", 0, 0, 60, 60, 0, 127, WynCont::rotaryKnob);
    control.setValue (64, "64");
    // An even spread over frames 0 to 54 would give 64 * 54 / 127 = 27.2. Frame 29 agrees with the
    // steeper scale of the frame table, where 2830 of 3000 is already at 53.40.
    EXPECT_EQ (control.getKnobFrame(), 29);
    WynCont drawbar (state.imageHolder);
    drawbar.setup (1, "", 0, 0, 40, 170, 0, 8, WynCont::drawbar);
    // The drawbar's thumb: 41 long, its range over 109 pixels.
    EXPECT_EQ (drawbar.getThumbLength(), 41);
    // The fader formula with 109 steps at the minimum: 1 + 8 * 109 / 8 = 110.
    EXPECT_EQ (drawbar.getThumbOffset(), 110);
    state.saveStateAndClosePorts();
}
