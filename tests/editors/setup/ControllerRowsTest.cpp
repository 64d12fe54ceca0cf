/*
 * Tests slider, switch and key rows, and the pages that hold them, against a simulated instrument.
 * The tests write fields into the editor's buffer, let a row read them with refreshValues, and
 * check the boxes shown or the messages a changed box sends. Two copies of the data are in play:
 * rig.multi() is the editor's and rig.simulatorParameter reads the instrument's. The simulator
 * works on its own thread, so a test that depends on its answer has to wait for it.
 */
#include "ControllerRig.h"
#include "editors/setup/Multi_Key.h"
#include "editors/setup/Multi_Ribbon.h"
#include "editors/setup/Multi_Slider.h"
#include "editors/setup/Multi_Switch.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Setp_Ribbon.h"
#include "editors/setup/Setp_Sliders.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Names = std::vector<std::string>;

enum class RowKind { slider, switcher, key };

std::unique_ptr<ControllerRow> makeRowUnderTest (RowKind k, MidiCntrState* state, int index)
{
    switch (k)
    {
        case RowKind::slider: return std::make_unique<Multi_Slider> (state, "Slider", index);
        case RowKind::switcher: return std::make_unique<Multi_Switch> (state, "Switch", index);
        case RowKind::key: return std::make_unique<Multi_Key> (state, "Key", index);
    }
    // Reached only for a value outside the enum; the caller then gets a null pointer.
    return {};
}

// The object and the combined-parameter step of each kind's mode field.
int modeObject (RowKind k) { return k == RowKind::slider ? 37 : k == RowKind::switcher ? 39 : 111; }
// A list entry and a field are packed into one number: the step times the index, plus the field.
// Slider 5 gives 10 * 5 + 7 = 57, switch 3 gives 307 and key 18 gives 1807.
int modeParameter (RowKind k, int index) { return (k == RowKind::slider ? 10 : 100) * index + 7; }

// In mode 1, Velocity and eight keys take the place of Destination and the value boxes. The names
// stand in box order, and the captions must be drawn in that order too.
const Names switchChord { "Mode", "Type", "Velocity", "Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8" };
const Names keyChord { "Mode", "Type", "Do", "Key", "Velocity", "Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8" };
} // namespace

TEST (ControllerRows, ModesChooseTheBoxesShownAndTheCaptionsDrawn)
{
    struct Case
    {
        RowKind kind;
        int index, mode;
        Names visible, captions;
    };
    const Names slider { "Mode", "Destination", "Scale", "Offset", "Curve", "Entry Position", "Exit Value" };
    const Names switchCc { "Mode", "Type", "Destination", "ON Value", "OFF Value", "Entry State", "Exit State" };
    const Names keyCc { "Mode", "Type", "Do", "Key", "Destination", "ON Value", "OFF Value", "Entry State", "Exit State" };
    // Mode -1 leaves just the boxes that choose the mode, 0 adds the controller settings and 1 the
    // keys. Sliders are tried with -1 and 0 only.
    const Case cases[] = {
        { RowKind::slider, 5, -1, { "Mode" }, { "Mode" } },
        { RowKind::slider, 5, 0, slider, slider },
        { RowKind::switcher, 3, -1, { "Mode", "Type" }, { "Mode", "Type" } },
        { RowKind::switcher, 3, 0, switchCc, { "Mode", "Type", "Destination", "ON Value", "OFF Value", "Entry State", "Exit State" } },
        { RowKind::switcher, 3, 1, switchChord, switchChord },
        { RowKind::key, 18, -1, { "Mode", "Type" }, { "Mode", "Type" } },
        { RowKind::key, 18, 0, keyCc, keyCc },
        { RowKind::key, 18, 1, keyChord, keyChord },
    };
    ControllerRig rig;
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("kind " + std::to_string ((int) c.kind) + ", mode " + std::to_string (c.mode));
        // The zone the last case asked for comes back on the simulator's thread: it lands
        // before the mode is set, not between the set and the refresh.
        rig.settle();
        auto row = makeRowUnderTest (c.kind, rig.state.get(), c.index);
        // A new row shows only its mode boxes until it is loaded.
        EXPECT_EQ (visibleBoxes (*row), (c.kind == RowKind::slider ? Names { "Mode" } : Names { "Mode", "Type" }));
        EXPECT_EQ (row->modeShown, -1);

        // The mode goes into the buffer directly and not through the Mode box, so the row can
        // learn it only from refreshValues.
        rig.multi().setParameter (1, modeParameter (c.kind, c.index), modeObject (c.kind), c.mode);
        // Cleared once for all that follows: if either refresh asked for the zone, the last check
        // would find an extra 1.
        rig.sim->clearReceived();
        row->refreshValues (1);
        EXPECT_EQ (row->modeShown, c.mode);
        EXPECT_EQ (visibleBoxes (*row), c.visible);
        EXPECT_EQ (drawnCaptions (*row), c.captions);
        row->refreshValues (1);
        EXPECT_EQ (visibleBoxes (*row), c.visible);

        // A mode of no list changes no box, but the zone is still asked for.
        row->updateControlStates (5, true);
        EXPECT_EQ (visibleBoxes (*row), c.visible);
        EXPECT_EQ (row->requestedPart, 1);
        EXPECT_EQ (rig.requestedZones(), std::vector<int> { 1 }) << "only the unlisted mode asks";
    }
}

TEST (ControllerRows, ReadTheirEntryOfTheZonesLists)
{
    // Where stored and shown differ, the box's range cuts the value: Destination 200 shows 181 and
    // Scale -400 shows -300.
    struct Case
    {
        RowKind kind;
        int index, box, objectId, combined, stored, shown;
    };
    const Case cases[] = {
        { RowKind::slider, 4, Multi_Slider::offset, 37, 43, 77, 77 },
        { RowKind::slider, 4, Multi_Slider::destination, 37, 40, 200, 181 },
        { RowKind::slider, 4, Multi_Slider::scaleBox, 37, 42, -400, -300 },
        { RowKind::slider, 23, Multi_Slider::exitValue, 37, 235, 99, 99 },
        { RowKind::switcher, 3, Multi_Switch::velocity, 39, 318, 90, 90 },
        { RowKind::switcher, 3, Multi_Switch::key1 + 7, 39, 317, 61, 61 },
        { RowKind::key, 18, Multi_Key::key, 111, 1808, 60, 60 },
        { RowKind::key, 29, Multi_Key::doBox, 111, 2909, 1, 1 },
    };
    {
    ControllerRig rig;
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("index " + std::to_string (c.index) + ", parameter " + std::to_string (c.combined));
        // Neighbouring entries hold other values: only the row's own entry may show.
        const int step = c.kind == RowKind::slider ? 10 : 100;
        // One step down or up is the same field of the adjoining entry. For Offset of slider 4,
        // parameter 43, these are 33 and 53, and a row off by one would show 5 or 6 instead of 77.
        rig.multi().setParameter (2, c.combined - step, c.objectId, 5);
        rig.multi().setParameter (2, c.combined + step, c.objectId, 6);
        rig.multi().setParameter (2, c.combined, c.objectId, c.stored);
        auto row = makeRowUnderTest (c.kind, rig.state.get(), c.index);
        row->refreshValues (2);
        EXPECT_EQ (row->boxes[c.box]->getValue(), c.shown);
        EXPECT_EQ (row->boxes[c.box]->getAddress().part, 2);
    }
    }

    // Entries beyond the zone's list read 0, shown clamped.
    ControllerRig shortLists (5, 3);
    // Index 23 lies past a list of 3 controllers. Its mode would be parameter 10 * 23 + 7 = 237,
    // but the -1 written there has no entry to land in, so the box must show 0.
    Multi_Slider beyond (shortLists.state.get(), "Knob 5", 23);
    shortLists.multi().setParameter (0, 237, 37, -1);
    beyond.refreshValues (0);
    EXPECT_EQ (shortLists.multi().getParameter (0, 230, 37), 0);
    EXPECT_EQ (beyond.boxes[Multi_Slider::mode]->getValue(), 0);
    EXPECT_EQ (beyond.boxes[Multi_Slider::destination]->getValue(), 0);
    EXPECT_EQ (beyond.boxes[Multi_Slider::curve]->getValue(), 1);
}

TEST (ControllerRows, EditsGoOutAsTheInstrumentReadsThem)
{
    // Each address stands for one burst with the same value, and the edit must send exactly these
    // in this order. The last number is not the buffer's field number: Offset is field 3 there and
    // 2 here.
    struct Case
    {
        const char* what;
        RowKind kind;
        int index, zone, box, value;
        std::vector<std::array<int, 5>> addresses;
    };
    // Entry Position goes out for 16 parts, though the rig has 5 zones and only zone 2 is being
    // edited.
    std::vector<std::array<int, 5>> everyPart;
    for (int p = 0; p < 16; ++p)
        everyPart.push_back ({ 5, p, 2, 5, 5 });
    const Case cases[] = {
        { "slider Entry Position", RowKind::slider, 5, 2, Multi_Slider::entryPosition, 64, everyPart },
        { "slider Offset", RowKind::slider, 5, 2, Multi_Slider::offset, 12, { { 5, 2, 2, 5, 2 } } },
        { "switch 4 Destination", RowKind::switcher, 4, 0, Multi_Switch::destination, 33, { { 5, 0, 3, 4, 0 }, { 5, 0, 3, 4, 1 } } },
        { "switch 1 Destination", RowKind::switcher, 1, 3, Multi_Switch::destination, 33, { { 5, 3, 3, 1, 0 }, { 5, 3, 3, 1, 0 } } },
        { "key trigger Do", RowKind::key, 20, 1, Multi_Key::doBox, 1, { { 5, 1, 3, 20, 18 } } },
    };
    ControllerRig rig;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto row = makeRowUnderTest (c.kind, rig.state.get(), c.index);
        // Loading the zone also puts its number into the boxes' addresses, so this must come
        // before the edit.
        row->refreshValues (c.zone);
        const auto sent = rig.burstsDuring ([&] { row->boxes[c.box]->setValueAndNotify (c.value, true, true); });
        std::vector<SentBurst> expected;
        for (const auto& a : c.addresses)
            expected.push_back ({ 0, a, c.value });
        EXPECT_EQ (sent, expected);
    }

    // The ribbon edits the common block and the first zone, whatever zone is edited.
    Setp_Ribbon ribbon (rig.state.get());
    // Zone 3 is loaded so that a ribbon following the edited zone would fail: the second number of
    // both bursts must stay 0.
    ribbon.refreshValues (3);
    auto& spring = *ribbon.rows[1]->boxes[Multi_Ribbon::spring];
    auto& add = *ribbon.rows[2]->boxes[Multi_Ribbon::add];
    EXPECT_EQ (rig.burstsDuring ([&] { spring.setValueAndNotify (1, true, true); }),
               (std::vector<SentBurst> { { 0, { 4, 0, 1, 1, 1 }, 1 } }));
    EXPECT_EQ (rig.burstsDuring ([&] { add.setValueAndNotify (-1, true, true); }),
               (std::vector<SentBurst> { { 0, { 5, 0, 2, 13, 2 }, -1 } }));
    EXPECT_EQ (rig.simulatorParameter (0, 31, 3), 1);
    // Parameter 133 is field 3 of controller 13, the same 13 that Add sends as its fourth number.
    EXPECT_EQ (rig.simulatorParameter (0, 133, 37), -1);
}

TEST (ControllerRows, ANewModeIsSentThenTheZoneAskedForAndShownAsTheInstrumentHoldsIt)
{
    ControllerRig rig;
    // "Slider 2" is controller 5; the simulator holds its MIDI CC settings.
    rig.multi().setParameter (0, 57, 37, -1);
    // The instrument stays silent until the mode is changed: the page shows the buffer's OFF.
    rig.sim->getMultiBuffer().setSilent (true);
    SetupEdit frame (*rig.state);
    frame.showPage (0, 3);
    // Lets the simulator take in the page's messages while it is still silent. If the silence
    // ended sooner, a request still on its way would be answered, and the answer would replace the
    // -1 in the edit buffer.
    rig.receivedUpToMarker();
    rig.sim->getMultiBuffer().setSilent (false);
    auto* page = dynamic_cast<Setp_Sliders*> (frame.assignmentPage.get());
    ASSERT_NE (page, nullptr);
    auto& row = *page->rows[1];
    EXPECT_EQ (visibleBoxes (row), Names { "Mode" });
    const int scale = rig.simulatorParameter (0, 52, 37);
    const int destination = rig.simulatorParameter (0, 50, 37);

    rig.sim->clearReceived();
    row.boxes[Multi_Slider::mode]->setValueAndNotify (0, true, true);
    runMessageLoopFor (5);
    const auto messages = rig.receivedUpToMarker();
    // Seven messages make up the one mode burst and the eighth asks for the zone. The order
    // matters: if the request went first, the zone would come back with the old mode.
    ASSERT_EQ (messages.size(), 8u);
    EXPECT_EQ (burstsOf (Messages (messages.begin(), messages.begin() + 7)),
               (std::vector<SentBurst> { { 0, { 5, 0, 2, 5, 14 }, 0 } }));
    EXPECT_EQ (messages.back(), (std::vector<juce::uint8> { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0xF7 }));
    // The boxes of the new mode show at once, before the answer.
    EXPECT_EQ (visibleBoxes (row).size(), 7u);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return rig.simulatorParameter (0, 57, 37) == 0; }, 5000));

    ASSERT_TRUE (runMessageLoopUntil ([&] { return rig.multi().getParameter (0, 57, 37) == 0; }, 5000));
    // The buffer holds the mode by now, but the row needs a little more of the message loop to
    // refresh from it.
    runMessageLoopFor (20);
    EXPECT_EQ (visibleBoxes (row).size(), 7u);
    // The simulator may hold more than the box can show, so the expected value is cut to the box's
    // limits.
    EXPECT_EQ (row.boxes[Multi_Slider::scaleBox]->getValue(), juce::jlimit (-300, 300, scale));
    EXPECT_EQ (row.boxes[Multi_Slider::destination]->getValue(), juce::jlimit (-1, 181, destination));

    // Scale sends its burst and nothing else.
    rig.sim->clearReceived();
    row.boxes[Multi_Slider::scaleBox]->setValueAndNotify (-120, true, true);
    runMessageLoopFor (5);
    EXPECT_EQ (burstsOf (rig.receivedUpToMarker()), (std::vector<SentBurst> { { 0, { 5, 0, 2, 5, 1 }, -120 } }));
}
