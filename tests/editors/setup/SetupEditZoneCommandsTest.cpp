/*
 * Drives zone duplicate and delete from the button press to the last answer, comparing the edit
 * buffer with the simulator's multi on the way. A press opens a Message_Box; its OK sends a burst
 * that the simulator applies at once, while the edit buffer keeps its old zones. Calling the box's
 * timerCallback by hand ends the wait: the buffer then makes the same change itself and the frame
 * asks for the head and a zone. The simulator's answers are held by the rig, so a test must
 * release them one at a time, and sees what the frame sends after each.
 */
#include "SetupFrameRig.h"
#include "kit/SyntheticMouse.h"

#include <gtest/gtest.h>

// The frame's zone duplicate and delete against the simulator: the box's buttons are pressed
// as a user presses them, and its waits end through the box's own timer callback.
namespace
{
using Bytes = SimulatorLink::Bytes;

// Byte 9 is 2 for a zone and byte 10 is its index from 0, so the seventh zone is asked for with 6.
// Whole messages are compared, so a wrong zone or a wrong order both fail.
Bytes zoneCommandPartRequest (int z)
{
    return { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, (juce::uint8) z, 0x00, 0xF7 };
}

// The same message with 0 in bytes 9 and 10 asks for the head, which names no zone.
const Bytes zoneCommandHeadRequest { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 };

/** The nine controllers of a command burst on MIDI channel 1, the zone in 113 and 114. */
std::vector<Bytes> commandBurstOf (int code, int zone)
{
    // The offset centres the zone in the 14-bit range, and the two controllers carry its high and
    // low seven bits: zone 1 gives 8193, so 113 gets 64 and 114 gets 1.
    const int z = zone + 8192;
    std::vector<Bytes> burst;
    // The order of the pairs is the order expected on the wire. The tests pass code 9 for
    // duplicate and 10 for delete; it is not split, so it has to stay below 128.
    for (auto [cc, v] : { std::pair { 115, 4 }, { 111, 0 }, { 112, code }, { 113, z / 128 }, { 114, z % 128 }, { 116, 64 },
                          { 117, 0 }, { 118, 64 }, { 119, 0 } })
        burst.push_back ({ 0xB0, (juce::uint8) cc, (juce::uint8) v });
    return burst;
}

// Both mouse handlers are called directly, so no real pointer is needed and the box's reaction can
// be checked as soon as this returns.
void pressBoxButton (WynBut& button)
{
    button.mouseDown (syntheticMouseEventAtCentre (button));
    button.mouseUp (syntheticMouseEventAtCentre (button));
}

/** The frame on zone `zone` of a setup of `zones`, the simulator's answers held until the
    test lets them go. */
struct ZoneCommandRig : FrameRig
{
    // Zones count from 0 here, while the box's questions count from 1.
    ZoneCommandRig (int zones, int zone) : FrameRig (zones)
    {
        // The zone's part comes in first (and an older-layout zone goes back converted).
        editor->selectZone (zone);
        EXPECT_TRUE (sim->waitUntilDelivered (5000));
        runMessageLoopFor (20);
        receivedUpToMarker();
        // Held only from here on: held any earlier, the selected zone's own answer would stay
        // queued and be the first one releaseOneAnswer lets go, ahead of the head.
        sim->getMultiBuffer().setPace (SimTransferServer::Pace::held);
    }

    // Null as soon as the frame drops its box, which can be before the box is deleted; tests that
    // care about the deletion keep a SafePointer as well.
    Message_Box* box() const { return editor->messageBox.get(); }

    void press (int buttonId)
    {
        // The handler is called directly, so a press arrives even while the button is hidden. That
        // lets the guard rows test the handler itself and not only the button's visibility.
        editor->buttonClicked (buttonId == SetupEdit::duplicateId ? editor->duplicateButton : editor->deleteZoneButton, buttonId);
    }

    /** The first held answer goes to the link and is handled; what the frame sent meanwhile. */
    std::vector<Bytes> releaseOneAnswer()
    {
        // The allowance of 1048576 bytes is far more than one answer needs, so the answer comes
        // out whole.
        return sentDuring ([&] { EXPECT_TRUE (sim->releaseHeldReplyBytes (1 << 20)); });
    }

    // The zones are copied out, so a list taken before a command stays as it was. Comparing two
    // lists covers the count, the order and the bytes.
    std::vector<juce::MemoryBlock> bufferZones()
    {
        std::vector<juce::MemoryBlock> zones;
        for (int z = 0; z < multi().getZoneCount(); ++z)
            zones.push_back (zoneBytes (multi(), z));
        return zones;
    }

    void expectBothSidesEqual()
    {
        EXPECT_EQ (multi().getZoneCount(), sim->getMultiBuffer().getZoneCount());
        EXPECT_EQ (sim->getMultiBuffer().differingZones (multi()), juce::Array<int>());
    }
};

int zoneChannel (ObjMultiClass& multi, int z)
{
    // The same value sits in byte 3 of the zone's raw bytes, which the tests patch to build the
    // zone they expect.
    return multi.getParameter (z, 3, 43);
}
} // namespace

TEST (SetupEditZoneCommands, DuplicatingZoneTwoOfSixAppendsItOnBothSides)
{
    ZoneCommandRig rig (6, 1);
    const auto before = rig.bufferZones();
    EXPECT_TRUE (rig.sentDuring ([&] { rig.press (SetupEdit::duplicateId); }).empty());
    ASSERT_NE (rig.box(), nullptr);
    EXPECT_EQ (rig.box()->getMessage(), "Duplicate Zone 2  ?");
    EXPECT_EQ (rig.box()->getBounds(), rig.editor->getLocalBounds());
    // The last child is the front one, so the box lies over the frame's other controls.
    EXPECT_EQ (rig.editor->getChildren().getLast(), rig.box());

    const auto atOk = rig.sentDuring ([&] { pressBoxButton (rig.box()->getOkButton()); });
    EXPECT_EQ (atOk, commandBurstOf (9, 1));
    EXPECT_EQ (rig.sim->getMultiBuffer().getZoneCount(), 7);
    EXPECT_EQ (rig.box()->getMessage(), "Duplicating...");
    EXPECT_FALSE (rig.box()->getOkButton().isVisible());
    EXPECT_FALSE (rig.box()->getCancelButton().isVisible());
    // The interval is only read. The tests run the loop far too briefly for it to elapse, and the
    // callback is called by hand instead.
    EXPECT_EQ (rig.box()->getTimerInterval(), 2000);
    // The buffer follows only when the wait is over.
    EXPECT_EQ (rig.bufferZones(), before);

    // The answers are still held, so the new zone found below was made by the buffer itself, not
    // received. Index 6 is the appended copy.
    const auto afterWait = rig.sentDuring ([&] { rig.box()->timerCallback(); });
    EXPECT_EQ (afterWait, (std::vector<Bytes> { zoneCommandHeadRequest, zoneCommandPartRequest (6) }));
    ASSERT_EQ (rig.multi().getZoneCount(), 7);
    // The copy equals zone 1 except for its channel in byte 3, which becomes the new index plus
    // one: 6 + 1 = 7.
    auto copy = before[1];
    static_cast<juce::uint8*> (copy.getData())[3] = 7;
    EXPECT_EQ (zoneBytes (rig.multi(), 6), copy);
    EXPECT_EQ (zoneChannel (rig.multi(), 6), 7);
    rig.expectBothSidesEqual();
    EXPECT_EQ (rig.editor->currentZone, 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (rig.editor->zoneButtons[i]->getToggleState(), i == 1) << i;

    ASSERT_NE (rig.box(), nullptr);
    EXPECT_EQ (rig.box()->getCode(), receivingWait);
    EXPECT_EQ (rig.box()->getMessage(), "Receiving...");
    EXPECT_EQ (rig.box()->getTimerInterval(), 500);

    // The answers overwrite the buffer with what the instrument holds: the same.
    EXPECT_TRUE (rig.releaseOneAnswer().empty());
    EXPECT_TRUE (rig.releaseOneAnswer().empty());
    rig.expectBothSidesEqual();

    juce::Component::SafePointer<Message_Box> box (rig.box());
    EXPECT_TRUE (rig.sentDuring ([&] { rig.box()->timerCallback(); }).empty());
    EXPECT_EQ (rig.box(), nullptr);
    runMessageLoopFor (10);
    EXPECT_EQ (box.getComponent(), nullptr);
}

TEST (SetupEditZoneCommands, DeletingZoneThreeOfSixMovesTheLaterZonesAndFetchesThemInAChain)
{
    ZoneCommandRig rig (6, 2);
    const auto before = rig.bufferZones();
    rig.press (SetupEdit::deleteZoneId);
    ASSERT_NE (rig.box(), nullptr);
    EXPECT_EQ (rig.box()->getMessage(), "Delete Zone 3 ?");

    EXPECT_EQ (rig.sentDuring ([&] { pressBoxButton (rig.box()->getOkButton()); }), commandBurstOf (10, 2));
    EXPECT_EQ (rig.sim->getMultiBuffer().getZoneCount(), 5);
    EXPECT_EQ (rig.box()->getMessage(), "Deleting...");
    EXPECT_EQ (rig.box()->getTimerInterval(), 1200);
    EXPECT_EQ (rig.bufferZones(), before);

    juce::Component::SafePointer<Message_Box> box (rig.box());
    const auto afterWait = rig.sentDuring ([&] { rig.box()->timerCallback(); }, 0);
    EXPECT_EQ (afterWait, (std::vector<Bytes> { zoneCommandHeadRequest, zoneCommandPartRequest (2) }));
    EXPECT_EQ (rig.box(), nullptr);
    ASSERT_EQ (rig.multi().getZoneCount(), 5);
    // Old zones 3, 4 and 5 move down to 2, 3 and 4, and each takes the channel of its new place:
    // old zone 3 lands on 2 and gets channel 3.
    for (int z = 2; z < 5; ++z)
    {
        EXPECT_EQ (zoneChannel (rig.multi(), z), z + 1) << z;
        auto moved = before[(size_t) z + 1];
        static_cast<juce::uint8*> (moved.getData())[3] = (juce::uint8) (z + 1);
        EXPECT_EQ (zoneBytes (rig.multi(), z), moved) << z;
    }
    rig.expectBothSidesEqual();
    ASSERT_TRUE (rig.editor->chainRunning);
    ASSERT_NE (rig.editor->zoneChain, nullptr);
    // The chain covers the moved zones alone: 2, 3 and 4 of the five that are left.
    EXPECT_EQ (rig.editor->zoneChain->getSteps(), 3);
    EXPECT_EQ (rig.editor->currentZone, 2);
    runMessageLoopFor (10);
    EXPECT_EQ (box.getComponent(), nullptr);

    // The head, then each zone as the one before it arrives, until the bar goes.
    EXPECT_TRUE (rig.releaseOneAnswer().empty());
    // This answer is zone 2, asked for when the wait ended, and its arrival triggers the request
    // for zone 3. The head and three zones make four releases.
    EXPECT_EQ (rig.releaseOneAnswer(), std::vector<Bytes> { zoneCommandPartRequest (3) });
    EXPECT_EQ (rig.releaseOneAnswer(), std::vector<Bytes> { zoneCommandPartRequest (4) });
    EXPECT_TRUE (rig.releaseOneAnswer().empty());
    EXPECT_FALSE (rig.editor->chainRunning);
    EXPECT_EQ (rig.barsOnTheFrame(), 0);
    rig.expectBothSidesEqual();
}

TEST (SetupEditZoneCommands, DeletingTheLastZoneEditsTheNewLastOneWithoutAChain)
{
    ZoneCommandRig rig (6, 5);
    rig.press (SetupEdit::deleteZoneId);
    ASSERT_NE (rig.box(), nullptr);
    EXPECT_EQ (rig.box()->getMessage(), "Delete Zone 6 ?");
    EXPECT_EQ (rig.sentDuring ([&] { pressBoxButton (rig.box()->getOkButton()); }), commandBurstOf (10, 5));
    const auto afterWait = rig.sentDuring ([&] { rig.box()->timerCallback(); });
    // Index 5 no longer exists, so the frame steps back to zone 4 and fetches that one. No zone
    // moved, so one request is enough and no chain starts.
    EXPECT_EQ (afterWait, (std::vector<Bytes> { zoneCommandHeadRequest, zoneCommandPartRequest (4) }));
    EXPECT_EQ (rig.editor->currentZone, 4);
    EXPECT_FALSE (rig.editor->chainRunning);
    EXPECT_EQ (rig.barsOnTheFrame(), 0);
    EXPECT_TRUE (rig.editor->zoneButtons[4]->getToggleState());
    rig.expectBothSidesEqual();
    EXPECT_TRUE (rig.releaseOneAnswer().empty());
    EXPECT_TRUE (rig.releaseOneAnswer().empty());
    EXPECT_EQ (rig.editor->currentZone, 4);
    rig.expectBothSidesEqual();
}

TEST (SetupEditZoneCommands, GuardsAndCancelSendAndChangeNothing)
{
    struct Row
    {
        int zones, zone, buttonId;
        juce::String question; // empty: no box opens
    };
    // The first two rows hit the limits: 16 zones leave no room for a copy, and 4 are too few to
    // delete from. The others show that each limit binds only its own command.
    const Row rows[] {
        { 16, 0, SetupEdit::duplicateId, {} },
        { 4, 1, SetupEdit::deleteZoneId, {} },
        { 4, 0, SetupEdit::duplicateId, "Duplicate Zone 1  ?" },
        { 16, 4, SetupEdit::deleteZoneId, "Delete Zone 5 ?" },
        { 5, 4, SetupEdit::duplicateId, "Duplicate Zone 5  ?" },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.zones) + " zones, button " + juce::String (row.buttonId));
        ZoneCommandRig rig (row.zones, row.zone);
        const auto before = rig.bufferZones();
        const auto simulated = rig.sim->getMultiBuffer().getSetup();
        const auto sent = rig.sentDuring ([&] {
            rig.press (row.buttonId);
            if (rig.box() == nullptr)
                return;
            // A second press while the box asks opens no second box.
            auto* first = rig.box();
            rig.press (row.buttonId);
            EXPECT_EQ (rig.box(), first);
            EXPECT_EQ (rig.box()->getMessage(), row.question);
            EXPECT_EQ (rig.box()->getCode(), row.buttonId == SetupEdit::duplicateId ? 29 : 27);
            juce::Component::SafePointer<Message_Box> box (rig.box());
            pressBoxButton (rig.box()->getCancelButton());
            EXPECT_EQ (rig.box(), nullptr);
            // The box is hidden but still alive here, since its own button's handler is running;
            // it is deleted from the message loop, so this check must come before the loop runs.
            EXPECT_FALSE (box->isVisible());
            runMessageLoopFor (10);
            EXPECT_EQ (box.getComponent(), nullptr);
        });
        EXPECT_EQ (rig.box(), nullptr);
        EXPECT_TRUE (sent.empty());
        EXPECT_EQ (rig.bufferZones(), before);
        EXPECT_EQ (rig.sim->getMultiBuffer().getSetup(), simulated);
        EXPECT_EQ (rig.editor->currentZone, row.zone);
        // Counting the children finds a stray box that the frame's own pointer would not show.
        int boxes = 0;
        for (auto* child : rig.editor->getChildren())
            boxes += dynamic_cast<Message_Box*> (child) != nullptr ? 1 : 0;
        EXPECT_EQ (boxes, 0);
    }
}

TEST (SetupEditZoneCommands, ADuplicateThatTheBufferRefusesAsksForNoZone)
{
    // The head came in with 16 zones while the box waited: the buffer refuses the copy.
    ZoneCommandRig rig (15, 3);
    // Fifteen zones let the duplicate past its guard, so the refusal has to come from the buffer
    // after the wait.
    rig.press (SetupEdit::duplicateId);
    ASSERT_NE (rig.box(), nullptr);
    pressBoxButton (rig.box()->getOkButton());
    rig.multi().insertZone (0);
    ASSERT_EQ (rig.multi().getZoneCount(), 16);
    const auto before = rig.bufferZones();
    const auto afterWait = rig.sentDuring ([&] { rig.box()->timerCallback(); });
    // Without a new zone there is nothing to fetch, so the head request goes out alone.
    EXPECT_EQ (afterWait, std::vector<Bytes> { zoneCommandHeadRequest });
    EXPECT_EQ (rig.bufferZones(), before);
    EXPECT_FALSE (rig.editor->duplicateButton->isVisible());
    ASSERT_NE (rig.box(), nullptr);
    rig.box()->timerCallback();
    EXPECT_EQ (rig.box(), nullptr);
    runMessageLoopFor (10);
}

TEST (SetupEditZoneCommands, TheFrameGoingWithItsBoxOpenLeavesNothingBehind)
{
    juce::Component::SafePointer<Message_Box> box;
    {
        ZoneCommandRig rig (6, 0);
        rig.press (SetupEdit::deleteZoneId);
        // OK is pressed so that the frame goes while the box is in its timed wait, not just
        // asking.
        pressBoxButton (rig.box()->getOkButton());
        box = rig.box();
        // Only the frame goes; the link and the simulator stay until the rig's scope ends, after
        // it.
        rig.editor.reset();
    }
    // Checked before the loop runs: the box goes together with the frame. The loop afterwards
    // gives any message still queued for either a chance to surface.
    EXPECT_EQ (box.getComponent(), nullptr);
    runMessageLoopFor (10);
}
