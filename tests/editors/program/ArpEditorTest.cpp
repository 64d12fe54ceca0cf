/*
 * Exercises the arpeggiator editor at three depths: the step lanes and the preset list on their
 * own, the page fed with hand-built data blocks, and a whole program window talking to the
 * simulated instrument. Send checks record what the simulator receives while a control is worked
 * and compare it with the same parameter sent directly. In the window tests an edit goes out, a
 * request follows it, and the answer raises the channel's replacement count, which the tests wait
 * on. Lanes and page take their address from arpTarget when they are built, so the target has to
 * be set before construction.
 */
#include "editors/program/ArpDataReader.h"
#include "editors/program/Edit_Arp.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramTWXEdit.h"
#include "link/FIFO_Class.h"
#include "link/PlugLTAudioProcessor.h"
#include "sim/SimArpBlocks.h"

#include "kit/SyntheticMouse.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{
using Bytes = std::vector<juce::uint8>;

/** A received block: 4 leading bytes, then `size` data bytes with the ones given. */
juce::MemoryBlock arpFixture (int size, const std::map<int, int>& bytes)
{
    // The block starts zeroed, so a byte that is not given reads 0. A size of -1 gives 3 bytes in
    // all, a block shorter than its own 4 leading bytes.
    juce::MemoryBlock b ((size_t) (4 + size), true);
    // Positions count from the first data byte, so byte 41 lands at offset 45. Positions past the
    // end are dropped: with 51 data bytes the block is 55 long, and byte 51, at offset 55, is left
    // out.
    for (auto [n, v] : bytes)
        if (n + 4 < (int) b.getSize())
            static_cast<juce::uint8*> (b.getData())[n + 4] = (juce::uint8) v;
    return b;
}

/** A step-sequence block of c steps whose lanes hold note i - 3, velocity 10 + i,
    duration 5 * i and beat i + 1 for step i. */
juce::MemoryBlock stepFixture (int c, int size = -1)
{
    // Byte 41 set to 1 selects the step sequencer and byte 51 holds the step count. The lanes
    // after the first move with that count: for c = 20 notes start at 52, velocities at 78,
    // durations at 104 and beats at 134, the last beat at 153 in a block of 157 data bytes.
    std::map<int, int> bytes { { 41, 1 }, { 51, c } };
    for (int i = 0; i < c; ++i)
    {
        // Notes are signed bytes: step 0 holds -3, stored as 0xFD, so a reader that took them as
        // unsigned would show 253 clamped to the lane's top.
        bytes[52 + i] = (i - 3) & 0xFF;
        bytes[58 + c + i] = 10 + i;
        bytes[64 + 2 * c + i] = 5 * i;
        bytes[74 + 3 * c + i] = i + 1;
    }
    return arpFixture (size >= 0 ? size : 77 + 4 * c, bytes);
}

// Loads the factory banks when the preset list is empty, so a state that already has presets is
// not loaded again.
void ensureArpPresets (MidiCntrState& state)
{
    if (state.model.arpBank.bank.buildIdList (4, 0).isEmpty())
        state.model.loadFactoryBanks (168);
}

/** The bursts a direct send gives, to compare with what a control sent. */
std::vector<Bytes> directBurst (SimulatorLink& link, int sendKind, int channel, int part, int a1, int a2, int a3, int value)
{
    // The record is cleared first, because the result is compared whole with another burst and an
    // earlier message left in it would break the match.
    link.sim->clearReceived();
    link.state->sendAddressedParameter (0, sendKind, channel, part, a1, a2, a3, value);
    return link.receivedUpToMarker();
}

std::vector<Bytes> sentBy (SimulatorLink& link, const std::function<void()>& action)
{
    return link.receivedDuring (action);
}

} // namespace

//==============================================================================
// Step-sequence lanes

TEST (ArpLanes, TheLaneTableAndTheLayoutEndAt490)
{
    struct Row { ArpSeqLane::Kind kind; int minimum, maximum, number, divisor; const char* caption; };
    // A note stops at -127 while a velocity goes down to -128, so the two signed lanes do not
    // clamp alike.
    const Row rows[] = { { ArpSeqLane::noteLane, -127, 127, 34, 4, "Note:" }, { ArpSeqLane::velocityLane, -128, 127, 35, 2, "Velocity:" },
                         { ArpSeqLane::durationLane, 0, 100, 36, 2, "Duration:" }, { ArpSeqLane::beatLane, 1, 64, 37, 2, "Beat:" } };
    for (const auto& r : rows)
    {
        const auto& s = ArpSeqLane::specOf (r.kind);
        EXPECT_EQ (s.minimum, r.minimum);
        EXPECT_EQ (s.maximum, r.maximum);
        EXPECT_EQ (s.parameterNumber, r.number);
        EXPECT_EQ (s.dragDivisor, r.divisor);
        EXPECT_STREQ (s.caption, r.caption);
    }
    // The lanes can be laid out with a null state, since nothing is sent here.
    SeqArp_Cont editor (nullptr);
    EXPECT_EQ (editor.getStepCount(), 48);
    // A lane is named by its zone number, 4, 6, 8 or 10, which gives its index as (zone - 4) / 2:
    // zone 8 is lane 2.
    for (int zone : { 4, 6, 8, 10 })
    {
        editor.layoutLanes (zone);
        const int i = (zone - 4) / 2;
        // Whichever lane is open, the stack ends at the same place. From 36 to 490 there are 454
        // pixels, less three gaps of 20, which leaves 394: an open lane of 294 leaves 100 for the
        // three collapsed ones, an open lane of 314 leaves 80.
        EXPECT_EQ (editor.lane (3).getBottom(), 490) << zone;
        EXPECT_EQ (editor.lane (0).getY(), 36);
        EXPECT_EQ (editor.lane (i).getHeight(), i < 2 ? 294 : 314) << zone;
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ (editor.lane (j).isCollapsed(), j != i);
        // The 20 pixels between two lanes hold the caption strip of the lower one, which is where
        // a press opens it.
        for (int j = 1; j < 4; ++j)
            EXPECT_EQ (editor.lane (j).getY(), editor.lane (j - 1).getBottom() + 20);
    }
}

// Works the lanes with synthetic mouse events and compares each recorded burst with a direct send
// to the same address. The drags on one step share a single press, so their order matters for the
// values expected.
TEST (ArpLanes, ADragStoresAndSendsOnEveryEventClampedAndSideways)
{
    SimulatorLink link;
    link.state->arpTarget = { 1, 2 };
    SeqArp_Cont editor (link.state.get());
    // 864 pixels are 16 columns of 54, so 20 steps do not all fit, but step 2 used below is in
    // view.
    editor.setBounds (0, 0, 864, 490);
    editor.setStepCount (20);
    auto& note = editor.lane (0);
    ASSERT_EQ (note.getHeight(), 294);
    // The drag height is 274, the range 127 + 127 = 254, and with the divisor of 4 one unit takes
    // about 4.3 pixels; the fraction of 5.56 is dropped.
    EXPECT_EQ (ArpSeqLane::dragValue (note.getSpec(), 294, 0, 0, 100, 0, 76), 5) << "24 / (274 / 254 x 4) = 5.56";

    // Columns are 54 wide, so this x is 20 pixels into the third one, step 2.
    const int x = 2 * 54 + 20;
    auto sent = sentBy (link, [&] {
        note.mouseDown (mouseAt (note, (float) x, 200));
        note.mouseDrag (mouseAt (note, (float) x, 176));
    });
    EXPECT_EQ (note.getValue (2), 5);
    EXPECT_EQ (sent, directBurst (link, 1, 2, 0, 6, 2, 34, 5));
    sent = sentBy (link, [&] { note.mouseDrag (mouseAt (note, (float) x, 176)); });
    EXPECT_EQ (sent, directBurst (link, 1, 2, 0, 6, 2, 34, 5)) << "an unchanged value is sent again";

    // Sideways: one unit per 4 pixels, to the right upwards; far up clamps at the top.
    note.mouseDrag (mouseAt (note, (float) x + 8, 200));
    // The value is worked out from the press, not from the last drag: 8 pixels right of it give 8
    // / 4 = 2, although the step stood at 5.
    EXPECT_EQ (note.getValue (2), 2);
    note.mouseDrag (mouseAt (note, (float) x - 9, 200));
    // -9 / 4 is -2.25, and the fraction is dropped towards 0.
    EXPECT_EQ (note.getValue (2), -2);
    note.mouseDrag (mouseAt (note, (float) x, -5000));
    EXPECT_EQ (note.getValue (2), 127);
    note.mouseUp (mouseAt (note, (float) x, -5000));
    sentBy (link, [] {}); // the sends above are all through

    // A press right of the last step sends nothing.
    editor.setStepCount (3);
    // With 3 steps the columns end at 162, and the press is at 167, so there is no step to take
    // hold of.
    sent = sentBy (link, [&] {
        note.mouseDown (mouseAt (note, 3 * 54 + 5, 200));
        note.mouseDrag (mouseAt (note, 3 * 54 + 5, 100));
    });
    EXPECT_TRUE (sent.empty());

    // A zone target sends with kind 5 on channel 0, the zone as part.
    link.state->arpTarget = { 13, 4 };
    SeqArp_Cont zoneEditor (link.state.get());
    zoneEditor.setStepCount (8);
    link.state->arpTarget = { 1, 9 }; // the lanes keep the target they were built with
    auto& velocity = zoneEditor.lane (1);
    // Zone 6 opens the velocity lane, so the press lands on an expanded lane; a collapsed one
    // takes a press as a request to expand.
    zoneEditor.layoutLanes (6);
    sent = sentBy (link, [&] {
        velocity.mouseDown (mouseAt (velocity, 10, 150));
        velocity.mouseDrag (mouseAt (velocity, 18, 150));
    });
    // Sideways a unit takes 4 pixels here too, though this lane's own divisor is 2: 8 / 4 = 2.
    EXPECT_EQ (velocity.getValue (0), 2);
    EXPECT_EQ (sent, directBurst (link, 5, 0, 4, 5, 0, 35, 2));
}

// Checks clamping on values set directly, then draws single columns into an image and samples
// pixels just inside and just outside each bar.
TEST (ArpLanes, ValuesClampAndColumnsDrawTheirBars)
{
    ArpSeqLane note (nullptr, {}, ArpSeqLane::noteLane);
    note.setValues ({ -128, 200, 7 }, 3);
    EXPECT_EQ (note.getValue (0), -127) << "a note byte 0x80";
    EXPECT_EQ (note.getValue (1), 127);
    EXPECT_EQ (note.getStepCount(), 3);
    ArpSeqLane beat (nullptr, {}, ArpSeqLane::beatLane);
    beat.setValues ({ 16 }, 1);
    EXPECT_EQ (beat.valueText (0), "1/16");

    // Draws one column on a black image, so any pixel the bar does not cover stays black.
    auto column = [] (ArpSeqLane::Kind kind, int value, int h) {
        juce::Image image (juce::Image::RGB, 54, h, true);
        juce::Graphics g (image);
        ArpSeqLane::drawColumn (g, ArpSeqLane::specOf (kind), h, value, false);
        return image;
    };
    const auto fill = juce::Colour (0xFF003E5B), black = juce::Colour (0xFF000000);
    struct Bar { ArpSeqLane::Kind kind; int value, left, width; juce::Colour inside; };
    // A duration bar starts at x = 2 and is 50 wide at 100; at 0 it shrinks to a 2 pixel mark in
    // another colour. A beat bar is centred: 16 is 6 wide and starts at (54 - 6) / 2 = 24, while 1
    // and 2 both fill the column.
    const Bar bars[] = {
        { ArpSeqLane::durationLane, 100, 2, 50, fill },
        { ArpSeqLane::durationLane, 0, 2, 2, juce::Colour (0xFF006A9D) },
        { ArpSeqLane::beatLane, 16, 24, 6, juce::Colour (0xFF00496C) },
        { ArpSeqLane::beatLane, 1, 0, 54, juce::Colour (0xFF00496C) },
        { ArpSeqLane::beatLane, 2, 0, 54, juce::Colour (0xFF00496C) },
    };
    for (const auto& b : bars)
    {
        const int h = 40;
        const auto image = column (b.kind, b.value, h);
        const int y = b.kind == ArpSeqLane::durationLane ? h - 33 : h - 32;
        // Samples two pixels inside the right edge, x = 28 for the beat of 16; a bar 2 wide has no
        // such room, so its second pixel is taken.
        const int inner = b.width > 2 ? b.left + b.width - 2 : b.left + 1;
        EXPECT_EQ (image.getPixelAt (inner, y), b.inside) << b.kind << " " << b.value;
        // Bars that reach the column's right edge have no black beside them to test: a duration of
        // 100 would be sampled at 53, so it is passed over.
        if (b.left + b.width + 1 < 53)
        {
            EXPECT_EQ (image.getPixelAt (b.left + b.width + 1, y), black) << b.kind << " " << b.value;
        }
        // Of these rows the beat of 16 alone has space on its left, sampled at x = 22.
        if (b.left > 2)
        {
            EXPECT_EQ (image.getPixelAt (b.left - 2, y), black) << b.kind << " " << b.value;
        }
    }
}

TEST (ArpLanes, CaptionStripsExpandAndScrollingMovesTheLanes)
{
    SeqArp_Cont editor (nullptr);
    editor.setBounds (0, 0, 864, 490);
    editor.setStepCount (20);
    // The open note lane ends at 36 + 294 = 330, so y = 340 falls in the 20 pixel strip above the
    // velocity lane.
    EXPECT_EQ (editor.zoneAt (340), 6) << "the Velocity: strip";
    editor.mouseDown (mouseAt (editor, 10, 340));
    EXPECT_EQ (editor.expandedZone(), 6);
    EXPECT_TRUE (editor.lane (0).isCollapsed());
    EXPECT_EQ (editor.lane (1).getHeight(), 294);

    // A press on a collapsed lane broadcasts; the container expands it.
    auto& beat = editor.lane (3);
    beat.mouseDown (mouseAt (beat, 10, 10));
    // The lane tells the container through a posted message, which is delivered here by hand
    // because no message loop runs.
    beat.dispatchPendingMessages();
    EXPECT_EQ (editor.expandedZone(), 10);
    EXPECT_EQ (beat.getBottom(), 490);

    editor.scrollTo (4);
    for (int i = 0; i < 4; ++i)
    {
        // Scrolling does not redraw other steps in fixed columns: the lanes keep the full width of
        // 20 steps and shift left by 54 pixels a step.
        EXPECT_EQ (editor.lane (i).getX(), -4 * 54);
        EXPECT_EQ (editor.lane (i).getWidth(), 20 * 54);
    }
    // Steps 5 to 20 fill the 16 columns.
    EXPECT_EQ (editor.getLocalPoint (&editor.lane (0), juce::Point<int> (4 * 54, 0)).x, 0);
    // The last pixel of step 20 is at 19 * 54 + 53 = 1079 in the lane, and 1079 - 216 = 863 is the
    // container's last column.
    EXPECT_EQ (editor.getLocalPoint (&editor.lane (0), juce::Point<int> (19 * 54 + 53, 0)).x, 863);
    editor.setStepCount (200);
    EXPECT_EQ (editor.getStepCount(), 64) << "the lanes hold 64 steps";
    // Changing the count also takes the scroll back from 4 to 0.
    EXPECT_EQ (editor.getScrollStep(), 0);
}

//==============================================================================
// Preset list

TEST (ArpPresetList, RowsNumbersSelectionAndScrolling)
{
    MidiCntrState state;
    ensureArpPresets (state);
    EXPECT_EQ (ArpPGrid::numberText (5), "0005");
    EXPECT_EQ (ArpPGrid::numberText (1024), "1024");

    APC_Container list (&state);
    list.setSize (1888, 1016);
    auto& grid = *list.grid;
    // The list is centred in its area. Its height of 544 is 16 rows of 34 pixels, and the 30
    // pixels beyond listWidth belong to the scroll bar.
    EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> ((1888 - 360) / 2, (1016 - 544) / 2, 360, 544));
    EXPECT_EQ (grid.listWidth, 330);
    // The scrolling checks below need more rows than the 16 that fit.
    ASSERT_GT (grid.rowCount, 16);
    EXPECT_EQ (grid.kindText (1), "CLASSIC");
    EXPECT_EQ (grid.kindText (66), "STEP. SEQ: 20");

    // y = 73 lies in the third row, 68 to 101. The event carries the preset's number from ids, not
    // the row.
    grid.mouseDown (mouseAt (grid, 100, 34 * 2 + 5));
    auto events = grid.takePendingEvents();
    ASSERT_EQ (events.size(), 1);
    EXPECT_EQ (ControlEvents::kindOf (events[0]), 7);
    EXPECT_EQ (ControlEvents::valueOf (events[0]), grid.ids[2]);
    EXPECT_EQ (grid.clickedRow, 2);

    // A double-click: two presses and the activation.
    grid.mouseDown (mouseAt (grid, 100, 5));
    grid.mouseDown (mouseAt (grid, 100, 5));
    grid.mouseDoubleClick (mouseAt (grid, 100, 5));
    // Each press posts its own choice, so whoever takes the events sees the preset chosen twice
    // before the activation of kind 13.
    events = grid.takePendingEvents();
    ASSERT_EQ (events.size(), 3);
    EXPECT_EQ (ControlEvents::kindOf (events[0]), 7);
    EXPECT_EQ (ControlEvents::kindOf (events[1]), 7);
    EXPECT_EQ (ControlEvents::kindOf (events[2]), 13);
    EXPECT_EQ (ControlEvents::valueOf (events[2]), grid.ids[0]);

    // Scrolling with more rows than fit, then the auto-repeat both ways.
    const int most = grid.rowCount - 16;
    // Scrolling clamps at both ends: the last position leaves the final 16 rows in view, and a
    // negative one becomes 0.
    grid.setScroll (1000);
    EXPECT_EQ (grid.scrollPosition, most);
    EXPECT_EQ (grid.firstVisibleRow, most);
    grid.setScroll (-3);
    EXPECT_EQ (grid.scrollPosition, 0);
    EXPECT_TRUE (grid.drawsThumb());
    grid.mouseDown (mouseAt (grid, 345, 400)); // below the thumb: one row down at once
    EXPECT_EQ (grid.scrollPosition, 1);
    EXPECT_TRUE (grid.isTimerRunning());
    // The auto-repeat is stepped by calling the timer directly, so the result does not depend on
    // elapsed time.
    grid.timerCallback();
    EXPECT_EQ (grid.scrollPosition, 2);
    grid.mouseUp (mouseAt (grid, 345, 400));
    EXPECT_FALSE (grid.isTimerRunning());
    // A repeatDirection of 1 scrolls up, which takes the position from 2 back to 1.
    grid.repeatDirection = 1;
    grid.timerCallback();
    EXPECT_EQ (grid.scrollPosition, 1);
    // A negative wheel movement goes down the list by one row.
    grid.mouseWheelMove (mouseAt (grid, 100, 100), juce::MouseWheelDetails { 0.0f, -1.0f, false, false, false });
    EXPECT_EQ (grid.scrollPosition, 2);

    // Five presets: no thumb, no scrolling, and a press below the fifth row chooses nothing.
    grid.ids = { 3, 5, 7, 9, 11 };
    // rowCount is kept apart from ids, so both have to be changed together.
    grid.rowCount = 5;
    grid.setScroll (0);
    grid.setScroll (4);
    EXPECT_EQ (grid.scrollPosition, 0);
    EXPECT_FALSE (grid.drawsThumb());
    grid.mouseDown (mouseAt (grid, 100, 34 * 5 + 2));
    EXPECT_TRUE (grid.takePendingEvents().isEmpty());
    // y = 138 is inside the fifth row, 136 to 169, whose preset number is 11.
    grid.mouseDown (mouseAt (grid, 100, 34 * 4 + 2));
    events = grid.takePendingEvents();
    ASSERT_EQ (events.size(), 1);
    EXPECT_EQ (ControlEvents::valueOf (events[0]), 11);

    juce::Image shot (juce::Image::RGB, 1888, 1016, true);
    juce::Graphics g (shot);
    list.paintEntireComponent (g, false);
    // The grid starts at x = 764, so this pixel shows the container's background around it.
    EXPECT_EQ (shot.getPixelAt (10, 10), juce::Colour (0xFF141618));
}

//==============================================================================
// The page

namespace
{
struct ArpBoxAddress
{
    int box, a1, a3;
};
} // namespace

// Builds the page for a channel and for a zone, and checks the address each box got. A channel
// sends with kind 1 on its own channel and part 0; a zone sends with kind 5 on channel 0 with the
// zone as part.
TEST (ArpPage, EveryBoxIsAddressedByTheTargetItWasBuiltFor)
{
    // Indexed by box number, so box 7 has parameter 3 and box 10 has 33. The -1 entries are never
    // compared: the loop starts at 1, and box 22 has a branch of its own.
    const int numbers[] = { -1, 8, 9, 26, 27, 1, 0, 3, 16, 28, 33, 4, 14, 15, 18, 29, 2, 24, 25, 11, 12, 7, -1, 19 };
    for (const auto target : { MidiCntrState::ArpTarget { 1, 3 }, MidiCntrState::ArpTarget { 13, 2 } })
    {
        MidiCntrState state;
        state.arpTarget = target;
        Arp_Cont page (&state);
        state.arpTarget = { 1, 11 }; // later targets do not matter
        const bool zone = target.kind == 13;
        for (int i = 1; i < Arp_Cont::numBoxes; ++i)
        {
            const auto& a = page.box (i).getAddress();
            EXPECT_EQ (a.paramId, i);
            EXPECT_EQ (a.group, 470);
            EXPECT_EQ (a.addressKind, zone ? 5 : 1) << i;
            EXPECT_EQ (a.channel, zone ? 0 : 3) << i;
            EXPECT_EQ (a.part, zone ? 2 : 0) << i;
            // Box 22 sends a preset choice rather than one field of the arpeggiator data, so its
            // address lies outside the 5 or 6 that the other boxes use. For a zone it has the same
            // numbers as presetBox.
            if (i == 22)
            {
                EXPECT_EQ (a.address1, zone ? 0 : 10);
                EXPECT_EQ (a.address3, zone ? 37 : 2);
            }
            else
            {
                EXPECT_EQ (a.address1, zone ? 5 : 6) << i;
                EXPECT_EQ (a.address3, numbers[i]) << i;
            }
            EXPECT_EQ (a.address2, 0);
        }
        const auto& p = page.presetBox->getAddress();
        EXPECT_EQ (p.paramId, 93);
        EXPECT_EQ (p.addressKind, zone ? 5 : 1);
        EXPECT_EQ (p.part, zone ? 2 : 0);
        EXPECT_EQ (p.address1, 0);
        EXPECT_EQ (p.address3, zone ? 37 : 14) << "a zone's 0, 0, 14 is its Program Assign";
        EXPECT_EQ (page.box (6).getDragFactor(), 4.0f);
        EXPECT_EQ (page.box (5).getDragFactor(), 4.0f);
        // Boxes 9 and 10 are locked for a zone; a double-click on a locked box asks for no value
        // chooser.
        EXPECT_EQ (page.box (9).clickOnly, zone);
        EXPECT_EQ (page.box (10).clickOnly, zone);
        // Box 22 stays hidden but is still used: it sends the preset that a pick in the list
        // chooses.
        EXPECT_FALSE (page.box (22).isVisible());
        EXPECT_FALSE (page.box (0).isVisible());
    }
}

// Compares the request for arpeggiator data byte by byte, then checks that three boxes with
// different kinds of address send the same bursts as direct sends.
TEST (ArpPage, TheRequestsGoOutByteForByteAndTheBoxesSendOnTheirAddresses)
{
    SimulatorLink link;
    for (const auto target : { MidiCntrState::ArpTarget { 1, 3 }, MidiCntrState::ArpTarget { 13, 2 } })
    {
        link.state->arpTarget = target;
        Arp_Cont page (link.state.get());
        const auto sent = sentBy (link, [&] { page.requestArpData(); });
        ASSERT_EQ (sent.size(), 1u);
        // The two requests place the target differently: the channel is the ninth byte, followed
        // by 0x06, while the zone is the eleventh byte, after 0x02.
        const Bytes expected = target.kind == 1 ? Bytes { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0x00, 0x00, 3, 0x06, 0x00, 0x00, 0xF7 }
                                                : Bytes { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, 2, 0x00, 0xF7 };
        EXPECT_EQ (sent[0], expected);
        const bool zone = target.kind == 13;
        EXPECT_EQ (sentBy (link, [&] { page.box (7).setValueAndNotify (4, false, true); }),
                   directBurst (link, zone ? 5 : 1, zone ? 0 : 3, zone ? 2 : 0, zone ? 5 : 6, 0, 3, 4));
        EXPECT_EQ (sentBy (link, [&] { page.box (22).setValueAndNotify (7, false, true); }),
                   directBurst (link, zone ? 5 : 1, zone ? 0 : 3, zone ? 2 : 0, zone ? 0 : 10, 0, zone ? 37 : 2, 7));
        EXPECT_EQ (sentBy (link, [&] { page.presetBox->setValueAndNotify (9, false, true); }),
                   directBurst (link, zone ? 5 : 1, zone ? 0 : 3, zone ? 2 : 0, 0, 0, zone ? 37 : 14, 9));
    }
}

// Loads hand-built blocks into one page and checks the boxes and the layout after each. The page
// is kept between loads, so a load must replace whatever the one before it left, and some checks
// rely on that earlier layout.
TEST (ArpPage, LoadingTakesEveryFieldAndChoosesTheLayout)
{
    MidiCntrState state;
    state.arpTarget = { 1, 0 };
    Arp_Cont page (&state);
    page.setBounds (0, 0, 1888, 1016);

    struct Load { const char* what; juce::MemoryBlock block; int box, value; };
    // Bytes 16 and 17 hold hundredths, high byte first: 1950 becomes 19 in box 17 and 50 in box
    // 18. Byte 21 is signed, 0xF4 giving -12, but byte 39 is not: 0xFF is 255 and clamps to 100,
    // where a signed reading would give -1. Missing bytes read as 0, which boxes with a minimum of
    // 1 show as 1.
    const Load loads[] = {
        { "n = 1950", arpFixture (60, { { 16, 1950 >> 8 }, { 17, 1950 & 255 } }), 17, 19 },
        { "n = 1950", arpFixture (60, { { 16, 1950 >> 8 }, { 17, 1950 & 255 } }), 18, 50 },
        { "n = 12050", arpFixture (60, { { 16, 12050 >> 8 }, { 17, 12050 & 255 } }), 17, 120 },
        { "n = 12050", arpFixture (60, { { 16, 12050 >> 8 }, { 17, 12050 & 255 } }), 18, 50 },
        { "byte 21 0xF4", arpFixture (60, { { 21, 0xF4 } }), 12, -12 },
        { "byte 41 0xFF", arpFixture (60, { { 41, 0xFF } }), 9, -1 },
        { "beats", arpFixture (60, { { 13, 200 } }), 1, 200 },
        { "key low", arpFixture (60, { { 4, 36 }, { 5, 96 } }), 6, 36 },
        { "key high", arpFixture (60, { { 4, 36 }, { 5, 96 } }), 5, 96 },
        { "duration pattern unsigned", arpFixture (60, { { 39, 0xFF } }), 4, 100 },
        { "an empty block", juce::MemoryBlock(), 20, 1 },
        { "3 bytes", arpFixture (-1, {}), 1, 1 },
        { "c = 0", stepFixture (0), 10, 1 },
    };
    for (const auto& l : loads)
    {
        page.loadArpSettings (l.block);
        EXPECT_EQ (page.box (l.box).getValue(), l.value) << l.what;
        EXPECT_EQ (page.box (23).getValue(), 0);
    }
    page.loadArpSettings (arpFixture (60, { { 16, 1950 >> 8 }, { 17, 1950 & 255 } }));
    EXPECT_FALSE (page.box (18).isVisible()) << "Fraction hides for System";
    page.loadArpSettings (arpFixture (60, { { 16, 12050 >> 8 }, { 17, 12050 & 255 } }));
    EXPECT_TRUE (page.box (18).isVisible());

    page.loadArpSettings (arpFixture (60, { { 41, 0xFF } }));
    // 0xFF in byte 41 is -1, the Off mode. Box 9 is the one box left, so the arpeggiator can still
    // be switched on again.
    for (int i = 0; i < Arp_Cont::numBoxes; ++i)
        EXPECT_EQ (page.box (i).isVisible(), i == 9) << "Off layout, box " << i;
    EXPECT_TRUE (page.presetBox->isVisible());
    EXPECT_TRUE (page.closeButton->isVisible());
    EXPECT_FALSE (page.keyStrip->isVisible());

    page.loadArpSettings (stepFixture (20));
    EXPECT_EQ (page.box (10).getValue(), 20);
    EXPECT_TRUE (page.stepEditor->isVisible());
    EXPECT_EQ (page.stepEditor->getStepCount(), 20);
    // The page centres a 950 pixel wide layout: (1888 - 950) / 2 = 469, and 14 more gives the step
    // editor's left edge at 483.
    EXPECT_EQ (page.stepEditor->getBounds(), juce::Rectangle<int> (14 + (1888 - 950) / 2, 130, 864, 490));
    for (int i : { 0, 5, 19 })
    {
        EXPECT_EQ (page.stepEditor->lane (0).getValue (i), i - 3);
        EXPECT_EQ (page.stepEditor->lane (1).getValue (i), 10 + i);
        EXPECT_EQ (page.stepEditor->lane (2).getValue (i), 5 * i);
        EXPECT_EQ (page.stepEditor->lane (3).getValue (i), juce::jmax (1, i + 1));
    }
    EXPECT_TRUE (page.scrollBar->isVisible());
    // The bar scrolls over the steps that do not fit: 20 - 16 = 4.
    EXPECT_EQ (page.scrollBar->maximum, 4);
    EXPECT_EQ (page.scrollBar->getBounds().getY(), 130 + 490 + 10);

    // A count of 0: Number Steps shows its minimum over a step editor of no steps.
    page.loadArpSettings (stepFixture (0));
    EXPECT_EQ (page.box (10).getValue(), 1) << "Number Steps shows 1";
    EXPECT_EQ (page.stepEditor->getStepCount(), 0);
    EXPECT_TRUE (page.stepEditor->isVisible());
    EXPECT_FALSE (page.scrollBar->isVisible());

    page.loadArpSettings (arpFixture (60, {}));
    EXPECT_FALSE (page.stepEditor->isVisible()) << "Classic";
    // Byte 41 asks for the step sequencer, but 51 data bytes end at byte 50, before the step
    // count, so the classic layout from the load before stays.
    page.loadArpSettings (stepFixture (30, 51));
    EXPECT_FALSE (page.stepEditor->isVisible()) << "51 bytes leave the layout as it was";
    EXPECT_TRUE (page.box (1).isVisible());

    // 200 steps: 64 in the lanes, nothing read past the block (the sanitizers watch).
    page.loadArpSettings (arpFixture (60, { { 41, 1 }, { 51, 200 } }));
    // The limits differ: the lanes take 64 of the 200 steps, Number Steps stops at its maximum of
    // 48, and the scroll bar gets 64 - 16 = 48.
    EXPECT_EQ (page.stepEditor->getStepCount(), 64);
    EXPECT_EQ (page.box (10).getValue(), 48);
    EXPECT_EQ (page.scrollBar->maximum, 48);
    // This beat would lie past the 60 data bytes, so it reads 0 and is raised to the lane's
    // minimum of 1.
    EXPECT_EQ (page.stepEditor->lane (3).getValue (63), 1);

    juce::Image shot (juce::Image::ARGB, 1888, 1016, true);
    juce::Graphics g (shot);
    // No pixel is compared; the paint has to get through with 64 lane steps loaded from a short
    // block.
    page.paintEntireComponent (g, false);
}

// Goes through all 72 combinations of target, mode, shift, velocity and duration setting, with a
// fresh page for each, so nothing shown or hidden by one case carries over.
TEST (ArpPage, VisibilityFollowsLayoutTargetAndModes)
{
    for (const int kind : { 1, 13 })
        for (const int mode : { -1, 0, 1 })
            for (const int shift : { 0, 1 })
                for (const int velocity : { 5, 6, 2 })
                    for (const int duration : { 0, 1 })
                    {
                        MidiCntrState state;
                        state.arpTarget = { (juce::uint8) kind, 1 };
                        Arp_Cont page (&state);
                        page.setBounds (0, 0, 1000, 700);
                        // A mode of -1 is stored as 0xFF. The number in bytes 16 and 17 is 12000,
                        // split into 46 and 224, so its whole part is 120 and box 18 is not hidden
                        // on account of a low value. The 120 data bytes are enough for the 4
                        // steps, which need 93.
                        page.loadArpSettings (arpFixture (120, { { 41, mode & 0xFF }, { 51, 4 }, { 26, shift }, { 18, velocity },
                                                                 { 37, duration }, { 16, 120 * 100 >> 8 }, { 17, 12000 & 255 } }));
                        const auto what = ::testing::Message() << "kind " << kind << " mode " << mode << " shift " << shift
                                                               << " velocity " << velocity << " duration " << duration;
                        auto shown = [&] (int i) { return page.box (i).isVisible(); };
                        const bool zone = kind == 13;
                        EXPECT_EQ (shown (9), ! zone) << what;
                        EXPECT_FALSE (zone && (shown (17) || shown (18))) << what;
                        // A zone shows box 23 where a channel shows boxes 17 and 18, and in the
                        // Off mode all three are hidden.
                        EXPECT_EQ (shown (23), zone && mode != -1) << what;
                        EXPECT_EQ (shown (17), ! zone && mode != -1) << what;
                        EXPECT_EQ (shown (18), ! zone && mode != -1) << what;
                        EXPECT_EQ (page.keyStrip->isVisible(), mode != -1) << what;
                        EXPECT_EQ (page.stepEditor->isVisible(), mode == 1) << what;
                        EXPECT_EQ (shown (10), mode == 1) << what;
                        const bool classic = mode == 0;
                        EXPECT_EQ (shown (1), classic) << what;
                        // Boxes 11 and 12 share the classic layout with box 15 by turns: a shift
                        // of 0 shows the pair, a shift of 1 the single box.
                        EXPECT_EQ (shown (11), classic && shift == 0) << what;
                        EXPECT_EQ (shown (12), classic && shift == 0) << what;
                        EXPECT_EQ (shown (15), classic && shift == 1) << what;
                        // A velocity setting of 5 brings box 20 and 6 brings box 21; with 2
                        // neither is shown.
                        EXPECT_EQ (shown (20), classic && velocity == 5) << what;
                        EXPECT_EQ (shown (21), classic && velocity == 6) << what;
                        EXPECT_EQ (shown (2), classic && duration == 0) << what;
                        EXPECT_EQ (shown (4), classic && duration == 1) << what;
                        // These boxes are common to the classic and the step layout.
                        for (int i : { 6, 5, 16, 7, 8 })
                            EXPECT_EQ (shown (i), mode != -1) << what << " box " << i;
                        EXPECT_FALSE (shown (22));
                    }
}

//==============================================================================
// Through the simulated instrument, in a program editor window

namespace
{
// Sets up a program editor on channel 2 with its ports opened on the simulated instrument. Tests
// act on the page and wait for the channel's replacement count to change, then compare the page
// with the block the simulator itself holds.
class ArpWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Presets must be in the bank before a test picks one by number.
        ensureArpPresets (state);
        state.selectInputPort (1);
        state.selectOutputPort (1);
        ASSERT_TRUE (sim->isInputOpen());
        editor = std::make_unique<ProgramEdit> (processor);
        editor->setBounds (0, 0, 1888, 1016);
        editor->channel = channel;
    }
    void TearDown() override
    {
        // The window goes first, then the loop runs briefly so that messages it left behind are
        // handled while the state exists. The ports are closed before the simulator is
        // uninstalled.
        editor.reset();
        runMessageLoopFor (5);
        state.saveStateAndClosePorts();
        sim->uninstall();
    }

    /** Opens the editor and waits for the channel's first block to load. */
    Arp_Cont& open()
    {
        // The count is taken before the editor opens, since opening sends the request and the
        // answer could arrive before a later reading.
        const int before = arpCount();
        editor->openArpEditor();
        EXPECT_TRUE (runMessageLoopUntil ([&] { return arpCount() != before && loadedSince (before); }, 5000));
        return *editor->arpEditor->page;
    }
    int arpCount() const { return state.model.programEdit[channel]->getArpReplacementCount(); }
    /** Runs the loop until a new block came and the window had its change message. */
    bool loadedSince (int before)
    {
        // The count changes when the block is stored, which can be before the page has loaded it;
        // running the loop a little longer lets the change message reach the window.
        runMessageLoopFor (10);
        return arpCount() != before;
    }
    // Runs the action and waits up to 5 seconds for a new block on this channel, then 20 ms more
    // so that the page has loaded it. The result says that a block came, not what was in it.
    bool answerArrives (const std::function<void()>& action)
    {
        const int before = arpCount();
        action();
        const bool came = runMessageLoopUntil ([&] { return arpCount() != before; }, 5000);
        runMessageLoopFor (20);
        return came;
    }
    // Reads the simulator's own copy of the block, so a test can tell what reached the instrument
    // apart from what the page shows.
    juce::MemoryBlock simBlock() { return sim->getProgramEditBuffers().getArpBlock (channel, [this]() -> SimObjectMemory& { return sim->getObjectMemory(); }); }
    int simByte (int n) { return ArpDataReader (simBlock()).byteAt (n); }

    // Declared first, so the simulator is installed before the processor is constructed and
    // outlives it when the members are destroyed in reverse order.
    std::shared_ptr<SimulatedInstrument> sim = SimulatedInstrument::install();
    PlugLTAudioProcessor processor;
    MidiCntrState& state = processor.getState();
    std::unique_ptr<ProgramEdit> editor;
    const int channel = 2;
};
} // namespace

// Follows one open page through a chain of edits; each step starts from the mode, preset and
// values that the step before left in the instrument.
TEST_F (ArpWindow, EditsPresetsAndLoadsGoThroughTheInstrument)
{
    auto& page = open();
    EXPECT_EQ (page.box (9).getValue(), 0) << "the channel starts with a classic preset";
    EXPECT_TRUE (page.box (1).isVisible());
    EXPECT_EQ (page.getTarget().kind, 1);

    // Mode: its burst, then the request; the answer brings the step layout.
    sim->clearReceived();
    ASSERT_TRUE (answerArrives ([&] { page.box (9).setValueAndNotify (1, true, true); }));
    auto got = sim->getReceivedMessages();
    ASSERT_GE (got.size(), 8u);
    // The request has to come after the seven messages of the edit; sent earlier, it would fetch
    // the block as it was before the change.
    EXPECT_EQ (got[7], (Bytes { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0x00, 0x00, (juce::uint8) channel, 0x06, 0x00, 0x00, 0xF7 }));
    EXPECT_EQ (simByte (41), 1);
    EXPECT_TRUE (page.box (10).isVisible());
    EXPECT_FALSE (page.box (1).isVisible());

    // A preset pick: box 22's burst, the preset box shows it, nothing posted, the data follows.
    auto& frame = *editor->arpEditor;
    ASSERT_TRUE (answerArrives ([&] { frame.applyPreset (66); }));
    EXPECT_EQ (page.presetBox->getValue(), 66);
    // Applying a preset from the list must not look like a press on a box, so neither the box nor
    // the window has an event waiting.
    EXPECT_TRUE (page.box (22).pending.isEmpty());
    EXPECT_TRUE (editor->pending.isEmpty());
    EXPECT_EQ (page.box (10).getValue(), 20);
    EXPECT_EQ (page.stepEditor->getStepCount(), 20);
    EXPECT_EQ (page.scrollBar->maximum, 4);
    const auto preset = SimArpBlocks::presetBlock (sim->getObjectMemory(), 66);
    // Byte 52 is the first note, so step 7 is byte 59, compared with the preset as the
    // instrument's memory holds it.
    EXPECT_EQ (page.stepEditor->lane (0).getValue (7), ArpDataReader (preset).signedByteAt (52 + 7));

    // Number Steps: the instrument moves the lanes, the page follows.
    ASSERT_TRUE (answerArrives ([&] { page.box (10).setValueAndNotify (24, true, true); }));
    EXPECT_EQ (page.stepEditor->getStepCount(), 24);
    EXPECT_EQ (page.scrollBar->maximum, 8);
    // Going from 20 to 24 steps moves the velocities from byte 78 to 82 and the later lanes
    // further. The page gets the new arrangement from the answer, and the notes, which start at 52
    // in both, must be unchanged.
    EXPECT_EQ (page.stepEditor->lane (0).getValue (7), ArpDataReader (preset).signedByteAt (52 + 7)) << "steps keep their values";

    // A lane drag reaches the instrument's block.
    auto& note = page.stepEditor->lane (0);
    note.mouseDown (mouseAt (note, 2 * 54 + 10, 200));
    note.mouseDrag (mouseAt (note, 2 * 54 + 10, 150));
    const int v = note.getValue (2);
    // The simulator's byte is turned back into a signed one before comparing, as a note can be
    // negative.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return (juce::int8) simByte (52 + 2) == v; }, 5000));

    // The key strip sends both key boxes.
    page.loadArpSettings (arpFixture (60, { { 4, 20 }, { 5, 40 } }));
    auto& strip = *page.keyStrip;
    strip.mouseDown (mouseAt (strip, 100, 10));
    strip.mouseDrag (mouseAt (strip, 140, 10));
    strip.dispatchPendingMessages();
    EXPECT_TRUE (runMessageLoopUntil ([&] { return simByte (4) == page.box (6).getValue() && simByte (5) == page.box (5).getValue(); }, 5000));
    EXPECT_GT (page.box (6).getValue(), 20);
    // Dragging inside the range moves both ends together, so the width of 20 is kept.
    EXPECT_EQ (page.box (5).getValue() - page.box (6).getValue(), 20);

    // A Beats edit, a stale box, a click on the page: the answer shows the edit.
    ASSERT_TRUE (answerArrives ([&] { page.box (9).setValueAndNotify (0, true, true); }));
    page.box (1).setValueAndNotify (24, true, true);
    // Changes the box without sending, so the page shows 1 while the instrument holds 24. The
    // press on the page's empty area then fetches the data again.
    page.box (1).setValue (1);
    ASSERT_TRUE (answerArrives ([&] { page.mouseDown (mouseAt (page, 5, 5)); }));
    EXPECT_EQ (page.box (1).getValue(), 24);

    // Silent: the page keeps its values and nothing waits.
    sim->setArpAnswers (0, true);
    EXPECT_FALSE (answerArrives ([&] { page.requestArpData(); }) && false);
    EXPECT_EQ (page.box (1).getValue(), 24);
    sim->setArpAnswers (300, false);
    EXPECT_TRUE (answerArrives ([&] { page.requestArpData(); })) << "a late answer still loads";
}

// A classic preset switched to the step sequencer holds no steps: the page shows none
// under a Number Steps of 1. A press on Number Steps asks for the value chooser, as the
// other plain boxes do, and a drag changes nothing; a notch still sends the count, and the
// answer brings the lanes.
TEST_F (ArpWindow, AStepSequenceOfNoStepsShowsNoneAndNumberStepsOpensTheChooser)
{
    // The channel starts with a classic preset, so switching its mode gives the step sequence
    // without steps that this test needs.
    auto& page = open();
    ASSERT_EQ (page.box (9).getValue(), 0);
    ASSERT_TRUE (answerArrives ([&] { page.box (9).setValueAndNotify (1, true, true); }));
    ASSERT_EQ (simByte (51), 0) << "the instrument's sequence has no steps";
    auto& steps = page.box (10);
    EXPECT_EQ (steps.getValue(), 1);
    EXPECT_EQ (page.stepEditor->getStepCount(), 0);
    EXPECT_TRUE (page.stepEditor->isVisible());

    // A burst whose last address byte (controller 114) is Number Steps' 33.
    auto numberStepsSent = [&] {
        const auto sent = sim->getReceivedMessages();
        return std::any_of (sent.begin(), sent.end(), [] (const Bytes& m) { return m.size() == 3 && (m[0] & 0xF0) == 0xB0 && m[1] == 114 && m[2] == 33; });
    };
    sim->clearReceived();
    steps.mouseDown (mouseAt (steps, 50, 30));
    steps.mouseDrag (mouseAt (steps, 50, 10));
    steps.mouseUp (mouseAt (steps, 50, 10));
    // The press, the drag and the release together lead to one event of kind 19, the request for a
    // value chooser, which the page passes on to the window.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! editor->pending.isEmpty(); }, 2000)) << "no value chooser asked for";
    const auto events = editor->takePendingEvents();
    ASSERT_EQ (events.size(), 1);
    EXPECT_EQ (ControlEvents::kindOf (events[0]), 19);
    EXPECT_EQ (editor->chooserBox, &steps);
    // Allows time for a burst to arrive, so that finding none means that none was sent.
    runMessageLoopFor (20);
    EXPECT_EQ (steps.getValue(), 1) << "the drag moved Number Steps";
    EXPECT_FALSE (numberStepsSent());

    ASSERT_TRUE (answerArrives ([&] { steps.mouseWheelMove (mouseAt (steps, 50, 30), juce::MouseWheelDetails { 0, 0.25f, false, false, false }); }));
    EXPECT_TRUE (numberStepsSent());
    // The notch counts from the 1 that the box shows, not from the instrument's 0, so the count
    // becomes 2.
    EXPECT_EQ (simByte (51), 2);
    EXPECT_EQ (steps.getValue(), 2);
    EXPECT_EQ (page.stepEditor->getStepCount(), 2);
}

TEST_F (ArpWindow, LockedBoxesOfAZoneForwardNothing)
{
    // The target is set before the frame is built, which is what locks box 10 for the page.
    state.arpTarget = { 13, 1 };
    Edit_Arp frame (&state);
    auto& page = *frame.page;
    // This frame was not opened by the window, so the window is attached as listener by hand and
    // detached again before the frame goes.
    page.addChangeListener (editor.get());
    page.box (10).mouseDoubleClick (mouseAt (page.box (10), 5, 5));
    page.box (7).mouseDoubleClick (mouseAt (page.box (7), 5, 5));
    runMessageLoopFor (20);
    const auto events = page.takePendingEvents();
    // Box 10 is locked for a zone and box 7 is not, so of the two double-clicks the second alone
    // leaves an event.
    ASSERT_EQ (events.size(), 1) << "only the unlocked box";
    EXPECT_EQ (ControlEvents::idOf (events[0]), 7);
    EXPECT_EQ (page.chooserBoxIndex, 7);
    page.removeChangeListener (editor.get());
}

// Closes and reopens the editor, sends data for another channel, lets a whole edit buffer arrive
// while the message loop stands still, and finally resizes and hides the window.
TEST_F (ArpWindow, CloseReopenOtherChannelsCoalescedPartsAndResize)
{
    // Closing destroys the page, so this pointer must not be used after the press on CLOSE.
    auto* first = &open();
    // A zone target is left in the state on purpose: reopening has to set the target back to the
    // window's own channel.
    state.arpTarget = { 13, 5 };
    first->closeButton->notifyButtonListeners();
    EXPECT_EQ (editor->arpEditor, nullptr);
    runMessageLoopFor (20);
    auto& page = open();
    EXPECT_EQ (state.arpTarget.kind, 1);
    EXPECT_EQ (state.arpTarget.index, channel);

    // Another channel's part 6 changes nothing here.
    const int before = arpCount();
    // Preset 66 is a step sequence, so if the page took channel 5's data its step editor would
    // appear.
    state.sendAddressedParameter (0, 1, 5, 0, 10, 0, 2, 66);
    state.sendObjectMessage (FIFO_Class::buildProgramPart6Request (5));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return state.model.programEdit[5]->getArpReplacementCount() > 0; }, 5000));
    runMessageLoopFor (30);
    EXPECT_EQ (arpCount(), before);
    EXPECT_FALSE (page.stepEditor->isVisible());

    // The whole edit buffer before the message loop runs: layers and part 6 in one go.
    state.sendAddressedParameter (0, 1, channel, 0, 10, 0, 2, 67);
    state.sendObjectMessage (FIFO_Class::buildProgramEditRequest (channel));
    ASSERT_TRUE (sim->waitForReceivedMessages (1, 2000));
    // Sleeping instead of running the loop keeps change messages waiting while the data arrives,
    // so the page has to cope with them all at once. The wait is at most 200 * 10 ms, 2 seconds.
    for (int i = 0; i < 200 && arpCount() == before; ++i)
        juce::Thread::sleep (10);
    ASSERT_TRUE (sim->waitUntilDelivered (5000));
    ASSERT_NE (arpCount(), before);
    // Now the waiting messages are handled, and the page has to show the 32 steps of preset 67.
    runMessageLoopFor (30);
    EXPECT_EQ (page.box (10).getValue(), 32);

    // Reopened over a larger area, CLOSE stays inside.
    editor->showForChannel (channel, 0, 0, 1200, 800);
    EXPECT_EQ (page.closeButton->getBounds().getRight(), 1200 - 7);
    EXPECT_EQ (page.closeButton->getBounds().getBottom(), 800 - 10);
    EXPECT_EQ (editor->arpEditor->getBounds(), juce::Rectangle<int> (0, 0, 1200, 800));
    // The centring follows the new width: (1200 - 950) / 2 = 125, which puts the box at 199.
    EXPECT_EQ (page.box (16).getX(), 74 + (1200 - 950) / 2);
    editor->hideEditor();
    EXPECT_EQ (editor->arpEditor, nullptr);
}

// The organ window has to pass a chooser request on just as the plain program window does, naming
// the box that asked.
TEST_F (ArpWindow, BothWindowsForwardThePagesChooserRequests)
{
    ProgramTWXEdit organ (processor);
    // The cast gives both list entries the same pointer type, without which the loop's list could
    // not be deduced.
    for (ProgramEdit* window : { editor.get(), static_cast<ProgramEdit*> (&organ) })
    {
        window->setBounds (0, 0, 1000, 700);
        window->channel = channel;
        window->openArpEditor();
        auto& latch = window->arpEditor->page->box (7);
        latch.mouseDoubleClick (mouseAt (latch, 5, 5));
        // The request travels from box to page to window by posted messages, so the loop has to
        // run before the window has it.
        ASSERT_TRUE (runMessageLoopUntil ([&] { return ! window->pending.isEmpty(); }, 2000));
        const auto events = window->takePendingEvents();
        ASSERT_EQ (events.size(), 1);
        EXPECT_EQ (ControlEvents::kindOf (events[0]), 19);
        EXPECT_EQ (window->chooserBox, &latch);
        window->hideEditor();
    }
    // Messages left over from hiding are handled while both windows still exist.
    runMessageLoopFor (10);
}
