/*
 * Feeds a value box with mouse and wheel input and checks the two ways an edit leaves it: events
 * queued for the owner, and bursts of messages sent through the shared MIDI state. The main table
 * builds a new box per case, adjusts it, empties its queue, then runs the input while the sent
 * messages are recorded. The other cases cover the packing of event words, how range and style set
 * drag factor and colours, the list of choices, and storing to and loading from the multi edit
 * buffer.
 */
#include "SentBursts.h"
#include "SyntheticMouse.h"
#include "kit/OrvCont.h"
#include "link/MidiCntrState.h"
#include "model/BankBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Kv = std::vector<std::pair<int, int>>;

// The position is relative to the box. The click count matters only for the second press of a
// double-click.
void press (OrvCont& b, int x, int y, int clicks = 1)
{
    b.mouseDown (syntheticMouseEvent (b, { (float) x, (float) y }, clicks));
}
void drag (OrvCont& b, int x, int y) { b.mouseDrag (syntheticMouseEvent (b, { (float) x, (float) y })); }
void release (OrvCont& b, int x, int y) { b.mouseUp (syntheticMouseEvent (b, { (float) x, (float) y })); }
void wheel (OrvCont& b, float delta)
{
    // Only the vertical movement is set; the three flags stand for reversed, smooth and inertial
    // scrolling.
    b.mouseWheelMove (syntheticMouseEventAtCentre (b), { 0.0f, delta, false, false, false });
}
// Follows the framework's order: the second press carries a count of 2, and mouseDoubleClick
// arrives after the second release. The box therefore sees two full presses before the
// double-click itself.
void doubleClick (OrvCont& b, int x, int y)
{
    press (b, x, y);
    release (b, x, y);
    press (b, x, y, 2);
    release (b, x, y);
    b.mouseDoubleClick (syntheticMouseEvent (b, { (float) x, (float) y }, 2));
}

// Takes the queued events out of the box and keeps just kind and signed value. Id, group and
// channel are dropped here and have a test of their own.
Kv posted (OrvCont& b)
{
    Kv out;
    for (auto e : b.takePendingEvents())
        out.push_back ({ ControlEvents::kindOf (e), ControlEvents::signedValueOf (e) });
    return out;
}

struct ValueBox : testing::Test
{
    MidiCntrState state;
    // Closes the ports after the test body has ended, when the boxes it created, which point to
    // this state, are already gone.
    ~ValueBox() override { state.saveStateAndClosePorts(); }

    /** A knob over 0-127 at 64 on channel 0, sending (1, 0, 0, 0, 7). */
    std::unique_ptr<OrvCont> knobBox()
    {
        auto b = std::make_unique<OrvCont> (&state);
        // setParameter puts the value at the minimum, so setValue has to come after it.
        b->setParameter (7, "Cutoff", 0, 127, 0);
        b->setAddress (1, 43, 0, 0, 0, 0, 7);
        b->setStyle (OrvCont::knob, 0, 0, 80, 84);
        b->setValue (64);
        return b;
    }
};

// The address holds the address kind, the part and then three numbers, in the order setAddress
// takes them after group and channel. setAddress (4, 4, 1, 0, 3, 9, 0) is thus expected as channel
// 1 and { 4, 0, 3, 9, 0 }.
SentBurst sent (int channel, std::array<int, 5> address, int value)
{
    return { channel, address, value };
}
} // namespace

TEST_F (ValueBox, EditsPostAndSendAsTheCommitAndSendRulesSay)
{
    struct Case
    {
        const char* what;
        // Either may leave the box in any state, since it is thrown away after the case. An empty
        // setUp keeps the knob as knobBox made it.
        std::function<void (OrvCont&)> setUp, input;
        // Kind 17 is a changed value and carries it; kind 19 asks for the chooser and carries 0.
        Kv events;
        std::vector<SentBurst> bursts;
    };
    const std::array<int, 5> knobAddress { 1, 0, 0, 0, 7 };
    // The value is set last so that it is judged against the new range. The closure copies its
    // arguments because it runs long after this call has returned.
    auto style = [] (int s, int minimum, int maximum, int value) {
        return [=] (OrvCont& b) {
            b.setRange (minimum, maximum);
            b.setStyle (s, 0, 0, 120, 40);
            b.setValue (value);
        };
    };
    // A drag counts from the point of the press: with two pixels a step, 40 to 42 gives 65, 43 is
    // still 3 / 2 = 1 step and posts nothing, and 41 falls back to 64. With a range of 4 the
    // factor is 15, so 30 pixels upwards take a dragField from 1 to 3. On styles 0, 53, 54 and 55
    // a press with a range of 4 opens the chooser and changes nothing, while styles 0 and 54 with
    // a range of 3 step by one and wrap from the maximum to the minimum.
    const Case cases[] = {
        { "a two-pixel knob drag", {}, [] (OrvCont& b) { press (b, 40, 40); drag (b, 42, 40); },
          { { 17, 65 } }, { sent (0, knobAddress, 65) } },
        { "a drag that lands on the current value", {},
          [] (OrvCont& b) { press (b, 40, 40); drag (b, 42, 40); drag (b, 43, 40); drag (b, 41, 40); },
          { { 17, 65 }, { 17, 64 } }, { sent (0, knobAddress, 65), sent (0, knobAddress, 64) } },
        { "a one-pixel drag does nothing", {}, [] (OrvCont& b) { press (b, 40, 40); drag (b, 41, 40); drag (b, 40, 41); }, {}, {} },
        { "a knob with a maximum below 15 needs 15 pixels a step", style (OrvCont::knob, 0, 14, 5),
          [] (OrvCont& b) { press (b, 40, 40); drag (b, 54, 40); drag (b, 55, 40); }, { { 17, 6 } }, { sent (0, knobAddress, 6) } },
        { "unchanged value, told to notify", {}, [] (OrvCont& b) { b.setValueAndNotify (64, true, true); },
          { { 17, 64 } }, { sent (0, knobAddress, 64) } },
        { "posted only", {}, [] (OrvCont& b) { b.setValueAndNotify (70, true, false); }, { { 17, 70 } }, {} },
        { "sent only", {}, [] (OrvCont& b) { b.setValueAndNotify (71, false, true); }, {}, { sent (0, knobAddress, 71) } },
        { "wheel up and down", {}, [] (OrvCont& b) { wheel (b, 1.0f); wheel (b, -1.0f); },
          { { 17, 65 }, { 17, 64 } }, { sent (0, knobAddress, 65), sent (0, knobAddress, 64) } },
        { "wheel at the end of the range", style (OrvCont::knob, 0, 127, 127), [] (OrvCont& b) { wheel (b, 1.0f); }, {}, {} },
        { "addressKind 0 edits and posts but sends nothing", [] (OrvCont& b) { b.setAddress (0, 43, 0, 0, 0, 0, 7); },
          [] (OrvCont& b) { press (b, 40, 40); drag (b, 44, 40); }, { { 17, 66 } }, {} },
        { "to all parts: 16 bursts and never a companion",
          [] (OrvCont& b) { b.setAddress (5, 43, 2, 9, 3, 5, 0); b.sendToAllParts = b.sendTwice = true; },
          [] (OrvCont& b) { wheel (b, 1.0f); }, { { 17, 65 } },
          [] {
              std::vector<SentBurst> all;
              // The part runs from 0 to 15 and replaces the 9 given to setAddress. sendTwice is
              // set as well but adds nothing, so there are 16 bursts and not 32.
              for (int part = 0; part < 16; ++part)
                  all.push_back (sent (2, { 5, part, 3, 5, 0 }, 65));
              return all;
          }() },
        { "twice with (3, 5, 0): a companion with address3 1",
          [] (OrvCont& b) { b.setAddress (4, 4, 1, 0, 3, 5, 0); b.sendTwice = true; }, [] (OrvCont& b) { wheel (b, -1.0f); },
          { { 17, 63 } }, { sent (1, { 4, 0, 3, 5, 0 }, 63), sent (1, { 4, 0, 3, 5, 1 }, 63) } },
        { "twice with (3, 9, 0): the same burst twice",
          [] (OrvCont& b) { b.setAddress (4, 4, 1, 0, 3, 9, 0); b.sendTwice = true; }, [] (OrvCont& b) { wheel (b, -1.0f); },
          { { 17, 63 } }, { sent (1, { 4, 0, 3, 9, 0 }, 63), sent (1, { 4, 0, 3, 9, 0 }, 63) } },
        { "twice with (3, 16, 2): the same burst twice",
          [] (OrvCont& b) { b.setAddress (4, 4, 1, 0, 3, 16, 2); b.sendTwice = true; }, [] (OrvCont& b) { wheel (b, -1.0f); },
          { { 17, 63 } }, { sent (1, { 4, 0, 3, 16, 2 }, 63), sent (1, { 4, 0, 3, 16, 2 }, 63) } },
        { "style 0 with a range of 4 asks for the chooser", style (OrvCont::field, 0, 4, 2), [] (OrvCont& b) { press (b, 10, 10); },
          { { 19, 0 } }, {} },
        { "style 53 with a range of 4 asks for the chooser", style (OrvCont::plainText, 0, 4, 2), [] (OrvCont& b) { press (b, 10, 10); },
          { { 19, 0 } }, {} },
        { "style 54 with a range of 4 asks for the chooser", style (OrvCont::wideField, 0, 4, 2), [] (OrvCont& b) { press (b, 10, 10); },
          { { 19, 0 } }, {} },
        { "style 55 with a range of 4 asks for the chooser", style (OrvCont::fieldAlt, 0, 4, 2), [] (OrvCont& b) { press (b, 10, 10); },
          { { 19, 0 } }, {} },
        { "style 0 with a range of 3 steps", style (OrvCont::field, 0, 3, 1), [] (OrvCont& b) { press (b, 10, 10); drag (b, 60, 0); },
          { { 17, 2 } }, { sent (0, knobAddress, 2) } },
        { "style 54 with a range of 3 steps and wraps", style (OrvCont::wideField, 0, 3, 3), [] (OrvCont& b) { press (b, 10, 10); },
          { { 17, 0 } }, { sent (0, knobAddress, 0) } },
        { "style 50 drags with a range of 4", style (OrvCont::dragField, 0, 4, 1),
          [] (OrvCont& b) { press (b, 10, 10); drag (b, 10, -20); }, { { 17, 3 } }, { sent (0, knobAddress, 3) } },
        { "style 50 steps with a range of 3", style (OrvCont::dragField, 0, 3, 1),
          [] (OrvCont& b) { press (b, 10, 10); drag (b, 10, 5); }, { { 17, 2 } }, { sent (0, knobAddress, 2) } },
        { "a step at the maximum wraps", style (OrvCont::faceField, -2, 2, 2), [] (OrvCont& b) { press (b, 10, 10); },
          { { 17, -2 } }, { sent (0, knobAddress, -2) } },
        { "a two-value lamp toggles", style (OrvCont::lamp, 0, 1, 0), [] (OrvCont& b) { press (b, 5, 5); release (b, 5, 5); press (b, 5, 5); },
          { { 17, 1 }, { 17, 0 } }, { sent (0, knobAddress, 1), sent (0, knobAddress, 0) } },
        { "click only: a press only broadcasts", [] (OrvCont& b) { b.clickOnly = true; },
          [] (OrvCont& b) { press (b, 40, 40); drag (b, 60, 40); release (b, 60, 40); }, {}, {} },
        { "click only: the wheel still commits", [] (OrvCont& b) { b.clickOnly = true; }, [] (OrvCont& b) { wheel (b, 1.0f); },
          { { 17, 65 } }, { sent (0, knobAddress, 65) } },
        { "wheel only broadcasts: a notch neither posts nor sends", [] (OrvCont& b) { b.clickOnly = b.wheelOnlyBroadcasts = true; },
          [] (OrvCont& b) { wheel (b, 1.0f); wheel (b, -1.0f); }, {}, {} },
        { "a drag factor of 3 takes three pixels a step",
          [style] (OrvCont& b) { style (OrvCont::dragField, 0, 127, 1) (b); b.setDragFactor (3.0f); },
          [] (OrvCont& b) { press (b, 10, 10); drag (b, 10, -20); }, { { 17, 11 } }, { sent (0, knobAddress, 11) } },
        { "a double-click on a step style steps on each press, then asks for the chooser", style (OrvCont::abButton, 0, 1, 0),
          [] (OrvCont& b) { doubleClick (b, 5, 5); }, { { 17, 1 }, { 17, 0 }, { 19, 0 } },
          { sent (0, knobAddress, 1), sent (0, knobAddress, 0) } },
        { "a double-click on a knob asks for the chooser", {}, [] (OrvCont& b) { doubleClick (b, 40, 40); }, { { 19, 0 } }, {} },
        { "the fader follows the pointer", style (OrvCont::fader, 0, 127, 0),
          [] (OrvCont& b) { press (b, 30, 90); drag (b, 30, 26); drag (b, 30, 400); }, { { 17, 127 }, { 17, 0 } },
          { sent (0, knobAddress, 127), sent (0, knobAddress, 0) } },
        { "the slider follows the pointer", [] (OrvCont& b) { b.setStyle (OrvCont::slider, 0, 0, 260, 40); b.setValue (0); },
          [] (OrvCont& b) { press (b, 140, 10); drag (b, 130 + 109, 10); }, { { 17, 127 } }, { sent (0, knobAddress, 127) } },
    };
    for (const auto& c : cases)
    {
        auto box = knobBox();
        // Calling an empty std::function throws, so cases without a setUp have to be skipped here.
        if (c.setUp)
            c.setUp (*box);
        // Drops whatever the preparation queued, so only events caused by the input are compared.
        box->takePendingEvents();
        // Covers just the input, so messages sent while the box was being prepared do not count.
        const auto messages = recordSentBy (state, [&] { c.input (*box); });
        EXPECT_EQ (posted (*box), c.events) << c.what;
        EXPECT_EQ (burstsOf (messages), c.bursts) << c.what;
    }
}

TEST_F (ValueBox, EventWordsCarryTheBoxAddress)
{
    auto box = knobBox();
    box->setParameter (300, "Pan", -64, 63, 0); // the parameter id is 8 bits wide
    // The group is wider than 8 bits: 470 must come back whole, while the parameter id 300 is cut
    // to 300 - 256 = 44.
    box->setAddress (1, 470, 9, 0, 0, 0, 22);
    box->setValueAndNotify (-5, true, false);
    // Called without a press before it, so no step or drag can add a value event between the two
    // expected ones.
    box->mouseDoubleClick (syntheticMouseEventAtCentre (*box));
    const auto events = box->takePendingEvents();
    // Stops the test here if the count is wrong, because both entries are read below.
    ASSERT_EQ (events.size(), 2);
    EXPECT_EQ (ControlEvents::kindOf (events[0]), 17);
    EXPECT_EQ (ControlEvents::idOf (events[0]), 300 & 0xFF);
    EXPECT_EQ (ControlEvents::groupOf (events[0]), 470);
    EXPECT_EQ (ControlEvents::channelOf (events[0]), 9);
    // The raw value field is 16 bits wide, so -5 is stored as 65536 - 5 = 0xFFFB; signedValueOf
    // turns such a value back.
    EXPECT_EQ (ControlEvents::valueOf (events[0]), 0xFFFB);
    EXPECT_EQ (events[1], ControlEvents::makeChooserRequest (300 & 0xFF, 9)) << "group 0 and value 0 whatever the box holds";
}

TEST_F (ValueBox, RangeDragFactorScaleAndColours)
{
    auto box = knobBox();
    box->setValue (100);
    // Narrows the range below the current value on purpose. Whoever changes a range has to set a
    // fitting value as well.
    box->setRange (0, 50);
    EXPECT_EQ (box->getValue(), 100) << "setRange does not re-clamp";
    EXPECT_EQ (box->getDragFactor(), 2.0f);
    box->setRange (0, 14);
    // A maximum of 14 moves the factor from 2 to 15 pixels a step, so that a short range is not
    // crossed by a small movement.
    EXPECT_EQ (box->getDragFactor(), 15.0f);
    box->setParameter (7, "Mode", 0, 3, 0);
    EXPECT_EQ (box->getDragFactor(), 15.0f);
    EXPECT_EQ (box->getValue(), 0) << "setParameter starts at the minimum";

    box->setStyle (OrvCont::knob, 10, 20, 100, 40);
    box->setScale (1.5f);
    // Position and size are both scaled: 10, 20, 100, 40 times 1.5 gives 15, 30, 150, 60.
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (15, 30, 150, 60));
    box->setX (3);
    // setX takes the unscaled position: 3 * 1.5 = 4.5, which lands on pixel 4. The other three
    // numbers stay as they were.
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (4, 30, 150, 60));

    // Pairs of a style number and the value colour that style starts with.
    const std::pair<int, juce::uint32> colours[] = { { 0, 0xFFFCFCFC }, { 54, 0xFFFCFCFC }, { 55, 0xFFFCFCFC }, { 8, 0xFFDADADA },
                                                     { 53, 0xFFDDDDDD }, { 3, 0xFFFFFFFF }, { 51, 0xFFFFFFFF } };
    for (auto [s, colour] : colours)
    {
        box->setStyle (s, 0, 0, 100, 40);
        EXPECT_EQ (box->valueColour.getARGB(), colour) << s;
        box->applyColours (1);
        EXPECT_EQ (box->valueColour.getARGB(), 0xFFFFFFFFu) << s;
        EXPECT_TRUE (box->valueBold) << s;
        // Going back to 0 must restore the style's own colour and not a common default, so the box
        // has to derive it from its style again.
        box->applyColours (0);
        EXPECT_EQ (box->valueColour.getARGB(), colour) << s;
        EXPECT_FALSE (box->valueBold) << s;
    }
    box->setStyle (OrvCont::plainText, 0, 0, 100, 40);
    EXPECT_EQ (box->valueFontHeight, 12.0f);
    EXPECT_EQ (box->valueJustification, juce::Justification::centredLeft);
    box->setStyle (OrvCont::dragField, 0, 0, 100, 40);
    // The range alone changes the colour here, with no new setStyle: a range of 3, where a press
    // steps, gives the lighter grey, and a range of 4, where the box is dragged, the darker one.
    box->setRange (0, 3);
    EXPECT_EQ (box->valueColour.getARGB(), 0xFFEEEEEEu);
    box->setRange (0, 4);
    EXPECT_EQ (box->valueColour.getARGB(), 0xFFDADADAu);
}

TEST_F (ValueBox, ValueListSkipsEmptyTextsAndNamesObjectsWithTheNextCode)
{
    // Fills places 1 and 3 of a four-entry bank and leaves 0 and 2 without a payload, which gives
    // the list below a gap to skip.
    state.model.getBank (138)->indexBank (138,
                                          BankBuilder::programs()
                                              .with (1, BankBuilder::payload ("Init", 60))
                                              .with (3, BankBuilder::payload ("Lead", 60))
                                              .upTo (4)
                                              .block(),
                                          4);
    OrvCont box (&state);
    // Values 0 to 5 reach beyond the bank's four entries. Value 0 reads "NONE", 1 and 3 find a
    // name, and 2, 4 and 5 have no text and are left out.
    box.setParameter (1, "Program", 0, 5, 2100);
    juce::StringArray texts;
    juce::Array<int> values;
    box.fillValueList (texts, values);
    // The values keep their own numbers and do not close up over the gap, so a row of the list has
    // to be turned into a value through this array and not by its index.
    EXPECT_EQ (values, juce::Array<int> ({ 0, 1, 3 }));
    ASSERT_EQ (texts.size(), 3);
    EXPECT_EQ (texts[0], "NONE");
    // Compared without trailing blanks, so padding of the stored name does not matter.
    EXPECT_EQ (texts[1].trimEnd(), "Init");
    EXPECT_EQ (texts[2].trimEnd(), "Lead");
    box.setValue (3);
    EXPECT_EQ (box.getValueText().trimEnd(), "3 Lead") << "the box itself shows its own code";

    OrvCont notes (&state);
    // With this display code note 60 reads C4. KeyPlayClass::noteName counts octaves one higher
    // and calls 36 C3, so the two namings cannot be exchanged.
    notes.setParameter (1, "Note", 59, 61, 777);
    // Emptied before each reuse, so every list is judged by itself.
    texts.clear();
    values.clear();
    notes.fillValueList (texts, values);
    EXPECT_EQ (texts, juce::StringArray ({ "B3", "C4", "C#4" }));
    EXPECT_EQ (values, juce::Array<int> ({ 59, 60, 61 }));

    OrvCont blank (&state);
    // None of the values 0 to 9 has a text under this code, so the list stays empty and is not
    // filled with blank rows.
    blank.setParameter (1, "Nothing", 0, 9, 700);
    texts.clear();
    values.clear();
    blank.fillValueList (texts, values);
    EXPECT_TRUE (values.isEmpty());
}

TEST_F (ValueBox, SetupValuesRoundTripThroughTheMultiEditBuffer)
{
    struct Field
    {
        int zone, paramId, group, value;
    };
    // The rows differ in zone, parameter and group, and cover a negative value and 8191, the top
    // of the range set below.
    for (auto f : { Field { 1, 21, 43, -12 }, Field { 2, 93, 43, 8191 }, Field { 0, 27, 3, 44 } })
    {
        // Two separate boxes, so the reader can get the value only through the buffer and not from
        // a copy left in the writer.
        OrvCont writer (&state), reader (&state);
        for (auto* b : { &writer, &reader })
        {
            // Leaves the reader at the minimum, -8192, which is none of the stored values; a load
            // that did nothing would be noticed.
            b->setParameter (f.paramId, "x", -8192, 8191, 0);
            // Address kind 0 sends nothing, so only the group matters here: together with zone and
            // parameter id it picks the place in the buffer.
            b->setAddress (0, f.group, 0, 0, 0, 0, 0);
        }
        writer.setValue (f.value);
        writer.storeToSetup (f.zone);
        // Reads the buffer directly as well, since a store and a load that both used the same
        // wrong place would still agree with each other.
        EXPECT_EQ (state.model.multiEdit->getParameter (f.zone, f.paramId, f.group), f.value);
        reader.loadFromSetup (f.zone);
        EXPECT_EQ (reader.getValue(), f.value) << f.group << "/" << f.paramId;
    }
}
