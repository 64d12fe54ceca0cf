/*
 * Checks the pages inside the setup editor's frame: where tabs and pages stand, how Mix collects
 * the zones, and how arrivals and double clicks reach the boxes. Opening Mix starts a chain that
 * asks for one zone at a time under a bar on the frame. Each zone part that arrives moves the
 * chain on, and it ends after the last zone, after a silence or when the frame hides. The cases
 * drive it by running the message loop, by handing parts to the multi or by moving the rig's
 * clock.
 */
#include "SetupFrameRig.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Setp_Mix.h"
#include "editors/setup/Setp_Zone.h"
#include "kit/SyntheticMouse.h"

#include <gtest/gtest.h>

TEST (SetupEditPages, TabsStandInTheirOrderWithTheirPages)
{
    FrameRig rig;
    const juce::StringArray captions { "ZONE", "MIX", "COMMON", "MULTI FX", "WHEEL", "SW PEDAL", "CC PEDAL", "SWITCH", "SLIDER", "KNOB", "ARP" };
    ASSERT_EQ (rig.editor->tabs.size(), captions.size());
    for (int i = 0; i < captions.size(); ++i)
    {
        // Tabs are 38 high and 39 apart, which leaves one pixel between them: the last, index 10,
        // runs from 550 to 588.
        EXPECT_EQ (rig.editor->tabs[i]->getBounds(), juce::Rectangle<int> (10, 160 + 39 * i, 87, 38)) << i;
        EXPECT_TRUE (rig.editor->tabs[i]->showsToggleLamp()) << i;
    }
    ASSERT_NE (rig.editor->zonePage, nullptr);
    // The Zone page is wider than the others: its right column's captions need the room.
    EXPECT_EQ (rig.editor->zonePage->getBounds(), SetupEdit::pageArea().withWidth (Setp_Zone::zonePageWidth));
    EXPECT_TRUE (rig.editor->tabs[0]->getToggleState());

    // An id without a page leaves the frame without one.
    rig.editor->showPage (0, 7);
    EXPECT_EQ (rig.editor->zonePage, nullptr);
    EXPECT_EQ (rig.editor->mixPage, nullptr);
    EXPECT_EQ (rig.editor->currentPageId, 7);

    // Shown on that page, the frame returns to ZONE and takes the whole area.
    rig.editor->showAt (1, 16, 64, 992, 704);
    EXPECT_EQ (rig.editor->getBounds(), juce::Rectangle<int> (16, 64, 992, 704));
    EXPECT_EQ (rig.state->currentPage, 114);
    ASSERT_NE (rig.editor->zonePage, nullptr);
    EXPECT_EQ (rig.requestedZones(), std::vector<int> { 0 });
}

TEST (SetupEditPages, MixAsksForEveryZoneOnePerArrival)
{
    FrameRig rig (5);
    rig.editor->buttonClicked (rig.editor->tabs[1], SetupEdit::mixPageId);
    ASSERT_NE (rig.editor->mixPage, nullptr);
    EXPECT_TRUE (rig.editor->chainRunning);
    EXPECT_EQ (rig.barsOnTheFrame(), 1);
    // The answers drive the chain: zone 1 is asked for once zone 0's part is in, and so on. The
    // 5000 ms only limits the wait if it sticks.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! rig.editor->chainRunning; }, 5000));
    EXPECT_EQ (rig.requestedZones(), (std::vector<int> { 0, 1, 2, 3, 4 }));
    runMessageLoopFor (10);
    EXPECT_EQ (rig.barsOnTheFrame(), 0);
    EXPECT_EQ (rig.editor->zoneChain, nullptr);
}

TEST (SetupEditPages, PartsArrivingTogetherAreEachHandled)
{
    FrameRig rig (5);
    rig.sim->getMultiBuffer().setSilent (true);
    rig.editor->showPage (0, SetupEdit::mixPageId);
    auto& multi = rig.multi();
    multi.setZoneMessage (zoneBytes (multi, 0), 0);
    // Both parts are in before the frame gets to react. Handling only the latest of them would
    // leave the chain at step 1 instead of 2.
    multi.setZoneMessage (zoneBytes (multi, 1), 1);
    runMessageLoopFor (10);
    ASSERT_NE (rig.editor->zoneChain, nullptr);
    EXPECT_EQ (rig.editor->zoneChain->getCurrentStep(), 2);

    // Only a zone part moves the chain.
    multi.setNameMessage (juce::MemoryBlock (20, true), {});
    runMessageLoopFor (10);
    EXPECT_EQ (rig.editor->zoneChain->getCurrentStep(), 2);
}

TEST (SetupEditPages, MixChosenAgainLeavesOneBar)
{
    FrameRig rig (5);
    rig.sim->getMultiBuffer().setSilent (true);
    rig.editor->showPage (0, SetupEdit::mixPageId);
    // Kept for its address alone: the second showPage replaces this chain, so the pointer must not
    // be dereferenced afterwards.
    auto* first = rig.editor->zoneChain.get();
    rig.editor->showPage (0, SetupEdit::mixPageId);
    EXPECT_EQ (rig.barsOnTheFrame(), 1);
    EXPECT_NE (rig.editor->zoneChain.get(), first);
    // Gives anything the first chain left posted a chance to run; it must neither stop the second
    // chain nor change the number of bars.
    runMessageLoopFor (10);
    EXPECT_EQ (rig.barsOnTheFrame(), 1);
    EXPECT_TRUE (rig.editor->chainRunning);
}

TEST (SetupEditPages, AChainWithoutAnswersEndsAfterThreeSecondsAndNothingIsAskedAgain)
{
    // silent answers nothing, dropped loses just the reply for part 2 of zone 0, and hidden hides
    // the frame while the chain is waiting.
    enum class Silence { silent, dropped, hidden };
    for (auto silence : { Silence::silent, Silence::dropped, Silence::hidden })
    {
        SCOPED_TRACE ((int) silence);
        FrameRig rig (5);
        if (silence == Silence::dropped)
            rig.sim->getMultiBuffer().dropNextReply (2, 0);
        else
            rig.sim->getMultiBuffer().setSilent (true);
        rig.editor->showPage (0, SetupEdit::mixPageId);
        runMessageLoopFor (100);
        ASSERT_TRUE (rig.editor->chainRunning);
        if (silence == Silence::hidden)
            rig.editor->hideEditor();
        else
        {
            // checkChainSilence goes by the rig's clock, so no real time has to pass. One
            // millisecond short of the limit the chain still runs; at the limit itself it ends.
            rig.now += SetupEdit::chainSilenceMs - 1;
            rig.editor->checkChainSilence();
            EXPECT_TRUE (rig.editor->chainRunning);
            rig.now += 1;
            rig.editor->checkChainSilence();
        }
        EXPECT_FALSE (rig.editor->chainRunning);
        EXPECT_EQ (rig.barsOnTheFrame(), 0);
        runMessageLoopFor (50);
        // Zone 0 was asked for once: the chain neither repeats the request nor goes on to zone 1
        // when it gives up.
        EXPECT_EQ (rig.requestedZones(), std::vector<int> { 0 });
        EXPECT_NE (rig.editor->mixPage, nullptr);
    }
}

TEST (SetupEditPages, AChainOfNoZonesIsNotStarted)
{
    FrameRig rig (5);
    // Zero bytes make a setup with no zones. A chain started on it would have no part to wait for,
    // and its bar would stand there until the silence limit.
    rig.multi().loadSetupBytes (juce::MemoryBlock (100, true));
    rig.editor->showPage (0, SetupEdit::mixPageId);
    EXPECT_FALSE (rig.editor->chainRunning);
    EXPECT_EQ (rig.barsOnTheFrame(), 0);
}

TEST (SetupEditPages, ADoubleClickAsksForTheChooserOverThatBox)
{
    FrameRig rig (5);
    // A double click changes no value itself: it posts one request of kind 19 and notes the box in
    // chooserBox, through which the chosen value comes back later.
    auto chooseOn = [&] (OrvCont& box) {
        rig.editor->pending.clear();
        box.mouseDoubleClick (syntheticMouseEventAtCentre (box));
        runMessageLoopFor (10);
        EXPECT_EQ (rig.editor->pending.size(), 1);
        // EXPECT does not stop the test, so the size is tested again before the first element is
        // read.
        if (rig.editor->pending.size() == 1)
        {
            EXPECT_EQ (ControlEvents::kindOf (rig.editor->pending[0]), 19);
        }
        EXPECT_EQ (rig.editor->chooserBox.getComponent(), &box);
    };

    auto& volume = *rig.editor->zonePage->boxes[Setp_Zone::volume];
    chooseOn (volume);
    // Stands in for the chooser's answer: the value is set on the noted box and goes out like an
    // edit made there.
    auto sent = rig.burstsDuring ([&] { rig.editor->chooserBox->setValueAndNotify (90, true, true); });
    EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 5, 0, 0, 0, 23 }, 90 } }));

    rig.sim->getMultiBuffer().setSilent (true);
    rig.editor->showPage (0, SetupEdit::mixPageId);
    auto& pan = rig.editor->mixPage->boxAt (Setp_Mix::pan, 2);
    chooseOn (pan);
    EXPECT_EQ (rig.editor->mixPage->chooserColumn, Setp_Mix::pan);
    EXPECT_EQ (rig.editor->mixPage->chooserIndex, 2);
    sent = rig.burstsDuring ([&] { rig.editor->chooserBox->setValueAndNotify (12, true, true); });
    // Next to volume's burst, the second number is now zone 2, and the last is again the field
    // less 3: 26 gave 23 and 28 gives 25.
    EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 5, 2, 0, 0, 25 }, 12 } }));
    // The edit must also be in the multi. The simulator is silent, so the 12 can't have come from
    // an answer.
    EXPECT_EQ (rig.multi().getParameter (2, 28, 43), 12);

    // Edits themselves stay with the page.
    rig.editor->pending.clear();
    pan.setValueAndNotify (13, true, false);
    runMessageLoopFor (10);
    EXPECT_TRUE (rig.editor->pending.isEmpty());
}

TEST (SetupEditPages, ZonePartsRefreshTheOpenPage)
{
    FrameRig rig (5);
    auto& multi = rig.multi();
    multi.setParameter (0, 2, 43, 2);
    multi.setParameter (0, 26, 43, 55);
    multi.setZoneMessage (zoneBytes (multi, 0), 0);
    runMessageLoopFor (10);
    EXPECT_EQ (rig.editor->zonePage->boxes[Setp_Zone::volume]->getValue(), 55);

    // Another zone's part leaves the Zone page as it is.
    multi.setParameter (0, 26, 43, 66);
    multi.setZoneMessage (zoneBytes (multi, 1), 1);
    runMessageLoopFor (10);
    EXPECT_EQ (rig.editor->zonePage->boxes[Setp_Zone::volume]->getValue(), 55);
}

TEST (SetupEditPages, ThreadedZonePartsStreamWhilePagesRefresh)
{
    FrameRig rig (16);
    rig.editor->showPage (0, SetupEdit::mixPageId);
    // Lets the chain finish first, so that the parts below meet pages that only refresh.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! rig.editor->chainRunning; }, 5000));
    // The simulator streams zone parts on its own thread while the pages refresh here.
    for (int i = 0; i < 200; ++i)
    {
        const int z = i % 16;
        // The same bytes as a zone request, answered by the simulator's buffer directly and not
        // sent by the editor; 200 of them go round the 16 zones.
        const std::vector<juce::uint8> request { 0xF0, 0x07, 0x46, 0x03, 0x00, 11, 0, 0, 0, 2, (juce::uint8) z, 0, 0xF7 };
        rig.sim->sendBytesToHost (rig.sim->getMultiBuffer().answer (request));
    }
    for (int i = 0; i < 60; ++i)
    {
        // Reads the multi while parts are being written to it on the other thread, so this relies
        // on the pages and the multi sharing the data under its lock.
        rig.editor->mixPage->refresh();
        runMessageLoopFor (2);
    }
    rig.editor->showPage (0, SetupEdit::zonePageId);
    for (int i = 0; i < 60; ++i)
    {
        rig.editor->zonePage->refreshValues (i % 16);
        runMessageLoopFor (1);
    }
    ASSERT_TRUE (rig.sim->waitUntilDelivered (10000));
    runMessageLoopFor (20);
    // Refreshed once more after the last delivery, so box and multi are compared in the same
    // state. The multi's value is limited to -1 to 127 for the comparison.
    rig.editor->zonePage->refreshValues (7);
    EXPECT_EQ (rig.editor->zonePage->boxes[Setp_Zone::volume]->getValue(),
               juce::jlimit (-1, 127, rig.multi().getParameter (7, 26, 43)));
    EXPECT_EQ (rig.editor->zonePage->boxes[Setp_Zone::channel]->getValue(), 8);
}
