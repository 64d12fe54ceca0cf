/*
 * Drives the setup editor's frame against a simulated instrument and checks which requests go out,
 * which page exists and what the frame shows. Most cases build a FrameRig, act on rig.editor
 * inside rig.sentDuring and compare the captured messages byte for byte; the rest look at the
 * editor's state. Where an answer could change the state under test, the simulator's multi buffer
 * is set silent first, and the case hands parts to the multi itself. The frame reacts to arrivals
 * from the message loop, so the loop has to run between an arrival and the checks on it.
 */
#include "SetupFrameRig.h"
#include "editors/setup/Setp_Mix.h"
#include "editors/setup/Setp_Zone.h"
#include "kit/BlackBackdrop.h"
#include "editors/program/ArpDataReader.h"
#include "link/SevenInEight.h"
#include "support/Artefacts.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = SimulatorLink::Bytes;

// Command 11, then the part, zone and operation bytes: part 2 is a zone and operation 0 asks for
// it, so zone 4 ends in 02 04 00 F7. z goes in as it is and must stay below 128 to be a SysEx data
// byte.
Bytes zoneRequest (int z)
{
    return { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, (juce::uint8) z, 0x00, 0xF7 };
}

// The same form as zoneRequest (0), with part 0 instead of 2.
const Bytes headRequest { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 };

/** The setup's head as it arrives, with another zone count. */
void headArrivesWithZoneCount (ObjMultiClass& multi, int count)
{
    // zoneCountByte counts from a point 23 bytes before this block, so 23 comes off to index it.
    // All the other bytes, and the name, are zero.
    juce::MemoryBlock info (45, true);
    static_cast<juce::uint8*> (info.getData())[ObjMultiClass::zoneCountByte - 23] = (juce::uint8) count;
    multi.setNameMessage (juce::MemoryBlock (20, true), info);
}

/** The one component among the frame's children that shows a page, or null. */
juce::Component* shownPage (SetupEdit& editor)
{
    // Knows the Zone, Mix and arpeggiator pages only: with a common, FX or controller page open
    // the result is null, just as without a page.
    if (editor.zonePage != nullptr)
        return editor.zonePage.get();
    if (editor.mixPage != nullptr)
        return editor.mixPage.get();
    return editor.arpEditor.get();
}

int litZoneButtons (SetupEdit& editor)
{
    // Counting them all, rather than stopping at the first, makes two buttons lit at once show up
    // as 2.
    int lit = 0;
    for (auto* b : editor.zoneButtons)
        lit += b->getToggleState() ? 1 : 0;
    return lit;
}

bool anyByteAbove127 (const std::vector<Bytes>& messages)
{
    // Leaves out the first and last byte, the F0 and F7 that lie above 127 by definition. Writing
    // the bound as i + 1 < size also holds for an empty message, where size - 1 would wrap round.
    for (const auto& m : messages)
        for (size_t i = 1; i + 1 < m.size(); ++i)
            if (m[i] > 127)
                return true;
    return false;
}
} // namespace

// One frame goes through all the rows in turn, so each row also checks that the page of the row
// before was taken down. ZONE and ARP come up more than once, to be rebuilt after other pages.
TEST (SetupEditFrame, ThePageSwitchBuildsOnePageAndAsksForWhatItShows)
{
    enum class Page { none, zone, mix, arp };
    struct Row
    {
        int id;
        Page page;
        std::vector<Bytes> requests;
    };
    // On zone 2 (index 1) of five: ARP asks through its own editor, the frame sends nothing more.
    const std::vector<Row> rows {
        { 0, Page::zone, { zoneRequest (1) } },
        { 15, Page::mix, { zoneRequest (0), zoneRequest (1), zoneRequest (2), zoneRequest (3), zoneRequest (4) } },
        { 11, Page::arp, { zoneRequest (1) } },
        { 7, Page::none, {} },
        { 0, Page::zone, { zoneRequest (1) } },
        { 10, Page::none, {} },
        { 11, Page::arp, { zoneRequest (1) } },
        { 16, Page::none, {} },
    };
    FrameRig rig (5);
    // Makes zone 1 current before the table starts; the single zone requests in the rows follow
    // from it. The message loop then gives the answer time to arrive before the first capture.
    rig.editor->selectZone (1);
    runMessageLoopFor (20);
    // A SafePointer turns null when its component is deleted, so the check in the loop tells a
    // deleted page from one that is merely hidden.
    juce::Component::SafePointer<juce::Component> before (shownPage (*rig.editor));
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.id);
        // Cleared for each row, so that the second ARP row can't pass on the target left by the
        // first.
        rig.state->arpTarget = {};
        const auto sent = rig.sentDuring ([&] {
            rig.editor->showPage (rig.editor->currentZone, row.id);
            // The Mix page's chain asks for each zone as the one before arrives.
            runMessageLoopUntil ([&] { return ! rig.editor->chainRunning; }, 5000);
        });
        // Compares the order too: Mix has to ask for 0, 1, 2, 3, 4 in that sequence.
        EXPECT_EQ (sent, row.requests);
        EXPECT_EQ (rig.editor->currentPageId, row.id);
        EXPECT_EQ (rig.editor->zonePage != nullptr, row.page == Page::zone);
        EXPECT_EQ (rig.editor->mixPage != nullptr, row.page == Page::mix);
        EXPECT_EQ (rig.editor->arpEditor != nullptr, row.page == Page::arp);
        EXPECT_EQ (before.getComponent(), nullptr) << "the page before is still there";
        // The arpeggiator editor fills the whole frame and has a CLOSE of its own, so the frame's
        // button goes away there and has to return on the other pages.
        EXPECT_EQ (rig.editor->closeButton->isVisible(), row.page != Page::arp);
        if (row.page == Page::arp)
        {
            EXPECT_EQ (rig.state->arpTarget.kind, 13);
            // The index is the current zone, 1 since selectZone (1).
            EXPECT_EQ (rig.state->arpTarget.index, 1);
            EXPECT_EQ (rig.editor->arpEditor->getBounds(), rig.editor->getLocalBounds());
        }
        if (auto* page = shownPage (*rig.editor))
        {
            EXPECT_TRUE (page->isVisible());
            EXPECT_EQ (page->getParentComponent(), rig.editor.get());
        }
        // Null after a row without a page, in which case the next row's check on it holds by
        // itself.
        before = shownPage (*rig.editor);
        // The tab of the page is the one lit.
        for (int t = 0; t < SetupEdit::tabCount; ++t)
            EXPECT_EQ (rig.editor->tabs[t]->getToggleState(), SetupEdit::tabPageIds[t] == row.id) << t;
    }
}

// Every row starts from a fresh rig, since zone count and page differ. Choosing 9 of five zones
// gives 4, 16 of sixteen gives 15, and without zones both 3 and -2 give 0.
TEST (SetupEditFrame, SelectingAZoneRefreshesTheOpenPageAndAsksForTheZone)
{
    struct Row
    {
        int page, zones, chosen, expectedZone;
    };
    // A zone at or above the count clamps; a setup without zones edits zone 0.
    const Row rows[] {
        { SetupEdit::zonePageId, 5, 2, 2 },
        { SetupEdit::zonePageId, 5, 4, 4 },
        { SetupEdit::zonePageId, 5, 9, 4 },
        { SetupEdit::zonePageId, 16, 15, 15 },
        { SetupEdit::zonePageId, 16, 16, 15 },
        { SetupEdit::mixPageId, 5, 3, 3 },
        { 7, 5, 1, 1 },
        { SetupEdit::zonePageId, 0, 3, 0 },
        { SetupEdit::zonePageId, 0, -2, 0 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.page) + " " + juce::String (row.zones) + " " + juce::String (row.chosen));
        // The row without zones still gets a rig of five; loading 100 zero bytes then brings the
        // count to 0.
        FrameRig rig (row.zones == 0 ? 5 : row.zones);
        if (row.zones == 0)
            rig.multi().loadSetupBytes (juce::MemoryBlock (100, true));
        // Without this a zone part from the simulator could replace the 77 written below before it
        // is read.
        rig.sim->getMultiBuffer().setSilent (true);
        rig.editor->showPage (0, row.page);
        runMessageLoopFor (10);
        // Written after the page was opened and filled, so the volume box can show 77 only if
        // selectZone refreshes it. The value goes to the clamped zone, not to the chosen one.
        if (row.zones > 0)
            rig.setFields (row.expectedZone, { { 26, 77 } });

        const auto sent = rig.sentDuring ([&] { rig.editor->selectZone (row.chosen); });
        EXPECT_EQ (rig.editor->currentZone, row.expectedZone);
        // One request, for the clamped zone: choosing 9 of five asks for 4. Mix asks for that zone
        // alone and starts no new chain, and page 7, which has nothing to show, still asks.
        EXPECT_EQ (sent, std::vector<Bytes> { zoneRequest (row.expectedZone) });
        EXPECT_FALSE (anyByteAbove127 (sent));
        // There are five buttons, so zone 15 lights none.
        EXPECT_EQ (litZoneButtons (*rig.editor), row.expectedZone < 5 ? 1 : 0);
        if (row.expectedZone < 5)
        {
            EXPECT_TRUE (rig.editor->zoneButtons[row.expectedZone]->getToggleState());
        }
        if (row.page == SetupEdit::zonePageId && row.zones > 0)
        {
            EXPECT_EQ (rig.editor->zonePage->boxes[Setp_Zone::volume]->getValue(), 77);
        }

        // The zone goes to the hub as it is, without reaching into the group.
        rig.editor->pending.clear();
        rig.editor->buttonClicked (rig.editor->importButton, SetupEdit::importId);
        ASSERT_EQ (rig.editor->pending.size(), 1);
        EXPECT_EQ (ControlEvents::groupOf (rig.editor->pending[0]), 114);
        EXPECT_EQ (ControlEvents::channelOf (rig.editor->pending[0]), row.expectedZone);
    }
}

TEST (SetupEditFrame, TheThirdZoneButtonOnTheZonePageShowsAndAsksForZoneThree)
{
    FrameRig rig (5);
    rig.sim->getMultiBuffer().setSilent (true);
    rig.setFields (2, { { 26, 91 } });
    // Field 26 was set after the page was built and the simulator is silent, so 91 reaches the box
    // only through the refresh this click causes.
    const auto sent = rig.sentDuring ([&] { rig.editor->buttonClicked (rig.editor->zoneButtons[2], 2); });
    EXPECT_EQ (sent, std::vector<Bytes> { zoneRequest (2) });
    EXPECT_EQ (rig.editor->zonePage->boxes[Setp_Zone::volume]->getValue(), 91);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (rig.editor->zoneButtons[i]->getToggleState(), i == 2) << i;
    // Its id is also the page id of SWITCH: it is still the Zone page.
    EXPECT_EQ (rig.editor->currentPageId, SetupEdit::zonePageId);
}

TEST (SetupEditFrame, ZoneButtonsFollowTheZoneCount)
{
    struct Row
    {
        int count, zone, visibleButtons;
        bool deleteZone, duplicate;
    };
    // The expected values follow from the count: as many buttons as zones up to five, the delete
    // button absent at 4 and present from 5, the duplicate button absent at 16.
    const Row rows[] {
        { 4, 3, 4, false, true },
        { 5, 0, 5, true, true },
        { 7, 6, 5, true, true },
        { 16, 4, 5, true, false },
    };
    FrameRig rig (5);
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.count);
        // A button lit before goes out.
        rig.editor->zoneButtons[1]->setToggleState (true);
        // Called directly, so the count and zone come from the row while the rig's own setup keeps
        // its five zones.
        rig.editor->updateZoneButtons (row.count, row.zone);
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_EQ (rig.editor->zoneButtons[i]->isVisible(), i < row.visibleButtons) << i;
            EXPECT_EQ (rig.editor->zoneButtons[i]->getToggleState(), i == row.zone) << i;
        }
        // Zone 6 has no button, so in that row nothing stays lit, not even the button set by hand
        // above.
        EXPECT_EQ (litZoneButtons (*rig.editor), row.zone < 5 ? 1 : 0);
        EXPECT_EQ (rig.editor->deleteZoneButton->isVisible(), row.deleteZone);
        EXPECT_EQ (rig.editor->duplicateButton->isVisible(), row.duplicate);
        // Seen or not, both stay outside the frame.
        EXPECT_EQ (rig.editor->deleteZoneButton->getX(), SetupEdit::parkedCommandX);
        EXPECT_EQ (rig.editor->duplicateButton->getX(), SetupEdit::parkedCommandX);
    }
}

TEST (SetupEditFrame, CommandButtonsPostTheirRequestsExactly)
{
    FrameRig rig (5);
    // 37 returns in the lowest bits of the write and import events: 0x07200000 + 37 ends in 0x25.
    rig.state->setCurrentMulti (37, false);
    // Empties the queue first, so the result holds only what this one click posted. It calls the
    // frame's handler directly with the button's own id and needs no mouse and no message loop.
    auto postedBy = [&] (WynBut* button) {
        rig.editor->pending.clear();
        rig.editor->buttonClicked (button, button->buttonId);
        return std::vector<ControlEvent> (rig.editor->pending.begin(), rig.editor->pending.end());
    };
    EXPECT_EQ (postedBy (rig.editor->closeButton), std::vector<ControlEvent> { (ControlEvent) 0x000D000000000000LL });
    EXPECT_EQ (postedBy (rig.editor->writeButton), std::vector<ControlEvent> { (ControlEvent) 0x0014000007200000LL + 37 });
    rig.editor->selectZone (4);
    // With zone 4 selected, 0x0720 becomes 0x0724: the group 114, which is 0x72, is followed by
    // the zone from bit 16 upwards.
    EXPECT_EQ (postedBy (rig.editor->importButton), std::vector<ControlEvent> { (ControlEvent) 0x0016000007240000LL + 37 });

    // The arpeggiator page's CLOSE shares the frame's id: it posts nothing and returns to ZONE.
    rig.editor->showPage (rig.editor->currentZone, SetupEdit::arpPageId);
    ASSERT_NE (rig.editor->arpEditor, nullptr);
    // The click makes the frame let go of the arpeggiator editor, so arpEditor is null from here
    // on and must not be dereferenced.
    EXPECT_TRUE (postedBy (rig.editor->arpEditor->page->closeButton.get()).empty());
    EXPECT_EQ (rig.editor->currentPageId, SetupEdit::zonePageId);
    EXPECT_NE (rig.editor->zonePage, nullptr);
    EXPECT_EQ (rig.editor->arpEditor, nullptr);
    EXPECT_TRUE (rig.editor->closeButton->isVisible());

    // The hub hears of every request by a broadcast.
    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++calls; }
        int calls = 0;
    } counter;
    rig.editor->addChangeListener (&counter);
    postedBy (rig.editor->writeButton);
    // A ChangeBroadcaster delivers from the message loop, so the count is read only after the loop
    // has run.
    runMessageLoopFor (10);
    EXPECT_EQ (counter.calls, 1);
    // counter is destroyed before the rig, so it has to be taken off the editor's list while it
    // still exists.
    rig.editor->removeChangeListener (&counter);
}

TEST (SetupEditFrame, ArrivalsRefreshWhatShowsThatZone)
{
    FrameRig rig (5);
    auto& multi = rig.multi();
    rig.sim->getMultiBuffer().setSilent (true);

    // The Mix page follows every zone's part.
    rig.editor->showPage (0, SetupEdit::mixPageId);
    // The silent simulator would never answer the chain Mix has started. Ended here, it leaves
    // zone 3's part to arrive with no chain waiting for it, and the page must follow all the same.
    rig.editor->endChain();
    rig.setFields (3, { { 28, 21 } });
    // zoneBytes reads the zone back with the 21 just set in it, and setZoneMessage hands it in as
    // if the instrument had sent it.
    multi.setZoneMessage (zoneBytes (multi, 3), 3);
    runMessageLoopFor (10);
    EXPECT_EQ (rig.editor->mixPage->boxAt (Setp_Mix::pan, 3).getValue(), 21);

    // A head after the count dropped pulls the zone back to the last one there is.
    rig.editor->showPage (0, SetupEdit::zonePageId);
    rig.editor->selectZone (4);
    // Lets everything selectZone (4) set off finish, so that the capture below holds only the
    // reaction to the head.
    runMessageLoopFor (10);
    headArrivesWithZoneCount (multi, 3);
    // The head has arrived but the frame has not yet reacted. sentDuring lets the message loop
    // run, so even an empty action catches the request: zone 4 no longer exists among three and
    // becomes 2.
    const auto sent = rig.sentDuring ([] {});
    ASSERT_EQ (multi.getZoneCount(), 3);
    EXPECT_EQ (rig.editor->currentZone, 2);
    EXPECT_EQ (sent, std::vector<Bytes> { zoneRequest (2) });
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (rig.editor->zoneButtons[i]->isVisible(), i < 3) << i;
        EXPECT_EQ (rig.editor->zoneButtons[i]->getToggleState(), i == 2) << i;
    }
    // A head that leaves the zone in place asks for nothing.
    headArrivesWithZoneCount (multi, 3);
    EXPECT_TRUE (rig.sentDuring ([] {}).empty());
}

TEST (SetupEditFrame, TheArpeggiatorPageLoadsOnlyFromTheCurrentZonesPart)
{
    FrameRig rig (5);
    auto& multi = rig.multi();
    rig.sim->getMultiBuffer().setSilent (true);
    rig.editor->selectZone (1);
    rig.editor->showPage (1, SetupEdit::arpPageId);
    ASSERT_NE (rig.editor->arpEditor, nullptr);
    // Refers to a box inside the arpeggiator page and is valid only while that page stays open.
    auto& tempo = rig.editor->arpEditor->page->box (17);

    multi.setParameter (0, 17, 470, 15000);
    multi.setParameter (1, 17, 470, 9000);
    // Reads the tempo from the zone's own arpeggiator block, holding the multi's lock because
    // parts can come in on another thread. The word is divided by 100 for the box, so 9000 would
    // show as 90.
    auto tempoOf = [&] (int z) {
        juce::MemoryBlock block;
        const juce::ScopedLock sl (multi.getLock());
        multi.getZone (z)->getArpBlock (block);
        return ArpDataReader (block).tempoWord() / 100;
    };
    // If both zones had the same tempo, the last comparison could not tell which of them was
    // loaded.
    ASSERT_NE (tempoOf (0), tempoOf (1));
    // A marker set by hand: it has to survive zone 0's part and be overwritten by zone 1's.
    tempo.setValue (33);
    multi.setZoneMessage (zoneBytes (multi, 0), 0);
    runMessageLoopFor (10);
    EXPECT_EQ (tempo.getValue(), 33);
    multi.setZoneMessage (zoneBytes (multi, 1), 1);
    runMessageLoopFor (10);
    EXPECT_EQ (tempo.getValue(), tempoOf (1));

    // Its chooser request goes up with the box that asked.
    rig.editor->pending.clear();
    rig.editor->arpEditor->page->chooserBoxIndex = 17;
    // Two events are posted on the page, but only the chooser request, kind 19, may go up to the
    // frame. The page's own queue has to be empty afterwards, the other event included.
    rig.editor->arpEditor->page->postEvent (ControlEvents::makeChooserRequest (17, 0));
    rig.editor->arpEditor->page->postEvent (ControlEvents::make (17, 17, 0, 0, 5));
    runMessageLoopFor (10);
    ASSERT_EQ (rig.editor->pending.size(), 1);
    EXPECT_EQ (ControlEvents::kindOf (rig.editor->pending[0]), 19);
    EXPECT_EQ (rig.editor->chooserBox.getComponent(), &tempo);
    EXPECT_TRUE (rig.editor->arpEditor->page->pending.isEmpty());
}

TEST (SetupEditFrame, TheOlderLayoutFactoryMultiIsSentBackConvertedOnce)
{
    constexpr int olderLayoutMulti = 65;
    FrameRig rig (5);
    auto& multi = rig.multi();
    // Copying this multi into the edit buffer converts zone 0 and sets its reordered flag, the
    // state the whole case starts from.
    rig.state->copyMultiToEditBuffer (olderLayoutMulti);
    ASSERT_TRUE (multi.getReorderedFlag (0));
    const auto stored = rig.state->model.setupBank->bank.copyEntry (olderLayoutMulti);
    // The simulator gets the unconverted bytes, so instrument and edit buffer differ until the
    // frame sends its version.
    rig.sim->getMultiBuffer().setSetup (stored);
    // Silence stops the answers only. The simulator still takes in what is sent, which the check
    // of its setup further down relies on.
    rig.sim->getMultiBuffer().setSilent (true);

    const auto converted = zoneBytes (multi, 0);
    // The arriving part already equals what the edit buffer holds; the flag is what makes the
    // frame send.
    const auto sent = rig.sentDuring ([&] { multi.setZoneMessage (converted, 0); });
    // Command 11, part 2, zone 0, operation 1, the bytes packed 7 in 8.
    Bytes expected { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01 };
    juce::MemoryBlock packed;
    // SysEx data bytes carry seven bits, so zone bytes of 128 and above can't go out as they are.
    // The header before them is that of zoneRequest (0) with operation 1 in place of 0.
    SevenInEight::appendPacked (converted.getData(), converted.getSize(), packed);
    const auto* p = static_cast<const juce::uint8*> (packed.getData());
    expected.insert (expected.end(), p, p + packed.getSize());
    expected.push_back (0xF7);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], expected);
    EXPECT_FALSE (multi.getReorderedFlag (0));

    // The instrument's zone 0 now holds the converted bytes, and its other zones are as they were.
    const auto now = rig.sim->getMultiBuffer().getSetup();
    EXPECT_NE (now, stored);
    EXPECT_EQ (now.getSize(), stored.getSize());
    // A CriticalSection can't be copied, so simulated refers to this one, which is declared first
    // in order to outlive it.
    juce::CriticalSection copyLock;
    ObjMultiClass simulated (copyLock);
    simulated.loadSetupBytes (now);
    EXPECT_FALSE (simulated.getReorderedFlag (0));
    for (int z = 0; z < multi.getZoneCount(); ++z)
        EXPECT_EQ (zoneBytes (simulated, z), zoneBytes (multi, z)) << z;

    // The same part once more, now with the flag clear: nothing may go out, or each arrival would
    // set off another write.
    EXPECT_TRUE (rig.sentDuring ([&] { multi.setZoneMessage (converted, 0); }).empty());
}

TEST (SetupEditFrame, ShowingHidingAndRestoringKeepTheFrame)
{
    FrameRig rig (5);
    // Any page other than 114 would do: it has to turn up again as previousPage.
    rig.state->currentPage = 123;
    rig.editor->showAt (12, 16, 64, 992, 704);
    EXPECT_EQ (rig.state->currentPage, 114);
    EXPECT_EQ (rig.state->previousPage, 123);
    EXPECT_TRUE (rig.editor->isOpen());
    EXPECT_EQ (rig.editor->lcd->getPosition(), juce::Point<int> (294, 14));
    EXPECT_EQ (rig.editor->lcd->getNumber(), 12);
    EXPECT_EQ (rig.editor->lcd->getCategory(), rig.multi().getCommonByte53());
    EXPECT_EQ (rig.editor->backdrop, juce::Rectangle<int> (260, 1, 280, 130));

    // Away from the Zone page, then hidden and restored: the same bounds, ZONE, no number.
    rig.editor->selectZone (3);
    // Mix starts its chain at once, and no message loop runs before hideEditor, so the chain is
    // still waiting when the frame hides and hiding has to end it.
    rig.editor->showPage (3, SetupEdit::mixPageId);
    rig.editor->hideEditor();
    EXPECT_FALSE (rig.editor->isOpen());
    EXPECT_FALSE (rig.editor->isVisible());
    // Hiding also moves the frame far off screen and shrinks it, so restore can't read the old
    // bounds from the component and must have them from showAt.
    EXPECT_EQ (rig.editor->getBounds(), juce::Rectangle<int> (-4150, -3000, 50, 50));
    EXPECT_FALSE (rig.editor->chainRunning);
    rig.editor->restore();
    EXPECT_TRUE (rig.editor->isOpen());
    EXPECT_TRUE (rig.editor->isVisible());
    EXPECT_EQ (rig.editor->getBounds(), juce::Rectangle<int> (16, 64, 992, 704));
    EXPECT_EQ (rig.editor->currentPageId, SetupEdit::zonePageId);
    EXPECT_EQ (rig.editor->currentZone, 0);
    EXPECT_NE (rig.editor->zonePage, nullptr);
    EXPECT_EQ (rig.editor->lcd->getNumber(), 0);
    EXPECT_EQ (rig.editor->lcd->getPosition(), juce::Point<int> (294, 14));

    // Left from the ARP page, it comes back with its CLOSE.
    rig.editor->showPage (0, SetupEdit::arpPageId);
    EXPECT_FALSE (rig.editor->closeButton->isVisible());
    rig.editor->hideEditor();
    EXPECT_EQ (rig.editor->arpEditor, nullptr);
    rig.editor->restore();
    EXPECT_TRUE (rig.editor->closeButton->isVisible());
    // In a frame of 992 by 704 this puts the button at 925, 658.
    EXPECT_EQ (rig.editor->closeButton->getBounds(), juce::Rectangle<int> (992 - 67, 704 - 46, 60, 36));
    runMessageLoopFor (10);
}

TEST (SetupEditFrame, TheArpeggiatorPagesCloseGoesFromItsOwnCallback)
{
    FrameRig rig (5);
    rig.editor->showPage (0, SetupEdit::arpPageId);
    juce::Component::SafePointer<Edit_Arp> arp (rig.editor->arpEditor.get());
    // The press as the button reports it: the editor must outlive its own callback.
    arp->page->closeButton->notifyButtonListeners();
    EXPECT_EQ (rig.editor->arpEditor, nullptr);
    // The frame has let go of the editor, yet it still exists; its deletion waits for the message
    // loop, which runs next.
    EXPECT_NE (arp.getComponent(), nullptr);
    EXPECT_EQ (rig.editor->currentPageId, SetupEdit::zonePageId);
    runMessageLoopFor (10);
    EXPECT_EQ (arp.getComponent(), nullptr);
    EXPECT_TRUE (rig.editor->closeButton->isVisible());
}

TEST (SetupEditFrame, PaintsTheBackdropTheZoneButtonsAndTheCaption)
{
    for (int zones : { 4, 5, 16 })
    {
        SCOPED_TRACE (zones);
        FrameRig rig (zones);
        rig.editor->showAt (1, 16, 64, 992, 704);
        runMessageLoopFor (20);
        const auto image = rig.editor->createComponentSnapshot (rig.editor->getLocalBounds(), true, 1.0f);
        saveArtefactPicture (image, "setup-frame-" + juce::String (zones) + "-zones.png");

        const auto fill = juce::Colour (SetupEdit::fillColour);
        const auto back = rig.editor->backdrop;
        // A rectangle's right and bottom lie one past its last pixel, hence the shifts by -1. A
        // backdrop at 260, 1 of 280 by 130 ends at column 539 and row 130.
        for (auto corner : { back.getTopLeft(), back.getTopRight().translated (-1, 0), back.getBottomLeft().translated (0, -1),
                             back.getBottomRight().translated (-1, -1) })
            EXPECT_EQ (image.getPixelAt (corner.x, corner.y), juce::Colours::black) << corner.toString();
        // The columns just outside, 259 and 540 in that example, must show the fill, so the
        // backdrop is neither wider nor displaced.
        EXPECT_EQ (image.getPixelAt (back.getX() - 1, back.getY() + 5), fill);
        EXPECT_EQ (image.getPixelAt (back.getRight(), back.getY() + 5), fill);

        // A zone button's box differs from the fill where there is one.
        for (int i = 0; i < 5; ++i)
        {
            // With four zones the fifth button is hidden, and its centre shows the plain fill.
            const auto centre = SetupEdit::zoneButtonArea (i).getCentre();
            EXPECT_EQ (image.getPixelAt (centre.x, centre.y) != fill, i < zones) << i;
        }
        // "ZONE:" in white, inside its box.
        int bright = 0;
        // Counts bright pixels instead of comparing a picture, as the smoothing of the letters can
        // differ between platforms.
        const auto caption = SetupEdit::zoneCaptionArea();
        for (int y = caption.getY(); y < caption.getBottom(); ++y)
            for (int x = caption.getX(); x < caption.getRight(); ++x)
                bright += image.getPixelAt (x, y).getBrightness() > 0.6f ? 1 : 0;
        EXPECT_GT (bright, 20);
        // Two pixels left of the box the fill has to be untouched over its full height, so the
        // caption does not spill out.
        for (int y = caption.getY(); y < caption.getBottom(); ++y)
            EXPECT_EQ (image.getPixelAt (caption.getX() - 2, y), fill) << y;
    }
}

TEST (SetupEditFrame, SelectingAZoneOnTheSetupWidePagesAsksForWhatTheyShow)
{
    const Bytes masterRequest { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 };
    // Command 11 with part 1, between the head's 0 and the zones' 2; the master request above uses
    // command 4 instead.
    const Bytes fxRequest { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0xF7 };
    struct Row
    {
        int page, chosen;
        std::vector<Bytes> requests;
    };
    // Common: the head and the master, never a zone; Ribbon: zone 0 only, by the head;
    // Multi FX: its part; a controller page (WHEEL, 2): the zone.
    const std::vector<Row> rows {
        { SetupEdit::commonPageId, 2, { headRequest, masterRequest } },
        { SetupEdit::fxPageId, 3, { fxRequest } },
        { SetupEdit::ribbonPageId, 0, { headRequest } },
        { SetupEdit::ribbonPageId, 2, {} },
        { 2, 3, { zoneRequest (3) } },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.page) + " " + juce::String (row.chosen));
        FrameRig rig (5);
        rig.sim->getMultiBuffer().setSilent (true);
        rig.editor->showPage (0, row.page);
        // What opening the page asks for goes out before the capture, so the rows list the
        // requests of selectZone alone.
        runMessageLoopFor (10);
        EXPECT_EQ (rig.editor->commonPage != nullptr, row.page == SetupEdit::commonPageId);
        EXPECT_EQ (rig.editor->fxPage != nullptr, row.page == SetupEdit::fxPageId);
        // Ribbon and the controller pages share one member, so both ids have to fill it.
        EXPECT_EQ (rig.editor->assignmentPage != nullptr, row.page == SetupEdit::ribbonPageId || row.page == 2);

        const auto sent = rig.sentDuring ([&] { rig.editor->selectZone (row.chosen); });
        // The zone changes even where nothing is asked for, as with zone 2 on Ribbon.
        EXPECT_EQ (rig.editor->currentZone, row.chosen);
        EXPECT_EQ (sent, row.requests);
    }
}
