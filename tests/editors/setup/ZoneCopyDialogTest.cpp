// The copy-to-zone dialog through the simulated instrument: choosing a stored setup, copying
// its zones into the target zone of the edit buffer, the target buttons and the overview.
#include "SetupPageRig.h"
#include "editors/CopyDialogChecks.h"
#include "editors/setup/Stp_Copy.h"

#include "link/SevenInEight.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
// The bank numbers under which open() stores its two sources. Their different zone counts show
// whether the dialog follows the chosen setup.
constexpr int zoneCopyFourZones = 4090, zoneCopyFiveZones = 4091;

/** A stored setup of `zones` zones whose bytes differ from the rig's own setup. */
juce::MemoryBlock zoneCopySourceBytes (const std::string& name, int zones)
{
    auto specs = SetupBuilder::variedZones (zones);
    // The rig builds its own setup from the same variedZones, so without this shift a copy could
    // leave the target's bytes as they were and still pass.
    for (auto& z : specs)
        z.filler += 20;
    const auto setup = SetupBuilder::buildSetup (name, specs);
    return { setup.bytes.data(), setup.bytes.size() };
}

/** Zone z of a setup as a multi buffer locates it. */
juce::MemoryBlock zoneCopyZoneOf (const juce::MemoryBlock& setup, int z)
{
    // The lock is declared first so that it outlives the multi built on it.
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    multi.loadSetupBytes (setup);
    return multi.getZoneBytes (z);
}

// The message that writes a zone: byte 10 is the target and byte 11 is 1, where a request for a
// zone has 0. Data bytes inside a system exclusive message may use only seven bits, so the zone's
// bytes go in packed.
Bytes zoneCopyMessage (int zone, const juce::MemoryBlock& bytes)
{
    Bytes m { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, (juce::uint8) zone, 0x01 };
    juce::MemoryBlock packed;
    SevenInEight::appendPacked (static_cast<const char*> (bytes.getData()), bytes.getSize(), packed);
    const auto p = bytesOf (packed);
    m.insert (m.end(), p.begin(), p.end());
    m.push_back (0xF7);
    return m;
}

class ZoneCopyDialog : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The dialog was built on the rig's state, so it goes first, and the loop runs in between
        // so that messages it left behind are handled while the rig still exists.
        dialog.reset();
        runMessageLoopFor (5);
        rig.reset();
        // The stored setups the fixture added stay out of the tests that follow.
        testProgramFolder().getChildFile ("O_SetupData.dat").deleteFile();
    }

    /** A rig whose edit buffer and simulator hold a setup of `editedZones` zones, the two
        stored sources, and the dialog for `target` open on a 992-pixel page. */
    Stp_Copy& open (int target, int editedZones = 5)
    {
        // Tests call this once per case, so a reference taken from an earlier call is dead from
        // here on.
        dialog.reset();
        rig.reset(); // one simulated instrument at a time
        rig = std::make_unique<SetupPageRig> (editedZones);
        auto& bank = rig->state->model.setupBank->bank;
        // Both sources have to be in the bank before listAllSetups fills the list, or there would
        // be nothing to select.
        EXPECT_TRUE (bank.replaceEntry (zoneCopyFourZones, zoneCopySourceBytes ("Four Zones", 4)));
        EXPECT_TRUE (bank.replaceEntry (zoneCopyFiveZones, zoneCopySourceBytes ("Five Zones", 5)));
        dialog = std::make_unique<Stp_Copy> (*rig->state, target);
        dialog->list->setEventAddress (0, 114);
        dialog->listAllSetups();
        dialog->showAt (16, 992);
        return *dialog;
    }

    /** Chooses the setup as a click in the list does. */
    void choose (int setup)
    {
        // The selection reaches the dialog through the message loop, hence the wait on
        // sourceSetup. If the setup is already the source, that wait ends at once.
        dialog->list->selectById (setup, true);
        EXPECT_TRUE (runMessageLoopUntil ([&] { return dialog->sourceSetup == setup; }, 2000));
        runMessageLoopFor (10);
    }

    /** A press on the row's lowest-key box, as the user picks a zone. */
    void clickRow (int row)
    {
        // The press is reported by a message, so the loop must run before the picked row, the
        // status or a sent copy can be checked.
        auto& box = dialog->overview->getLowBox (row);
        box.mouseDown (syntheticMouseEventAtCentre (box));
        box.mouseUp (syntheticMouseEventAtCentre (box));
        runMessageLoopFor (30);
    }

    std::vector<Bytes> sentDuring (const std::function<void()>& action) { return rig->receivedDuring (action); }

    juce::MemoryBlock simulatorZone (int z)
    {
        // Read through a multi, as the edit buffer's zones are, so the two can be compared byte
        // for byte.
        return zoneCopyZoneOf (rig->sim->getMultiBuffer().getSetup(), z);
    }

    // Hidden buttons count too: the toggle state is independent of visibility, and before a source
    // is chosen the target's button is lit but not shown.
    int litButtons() const
    {
        int lit = 0;
        for (auto* b : dialog->zoneButtons)
            lit += b->getToggleState() ? 1 : 0;
        return lit;
    }

    // Declared before the dialog, so that member destruction also takes the dialog first.
    std::unique_ptr<SetupPageRig> rig;
    std::unique_ptr<Stp_Copy> dialog;
};
} // namespace

TEST_F (ZoneCopyDialog, ACopiedZoneReachesTheTargetOfTheBufferAndTheInstrumentOrIsReportedNotCopied)
{
    struct Case
    {
        int target, editedZones, row;
        bool copied;
    };
    // Targets 1 and 0 exist in the edited multi. Target 4 of four zones is the first index past
    // the end, and 7 of five lies well past it; both must be refused.
    for (auto c : { Case { 1, 5, 2, true }, Case { 0, 5, 4, true }, Case { 4, 4, 2, false }, Case { 7, 5, 1, false } })
    {
        SCOPED_TRACE ("target " + std::to_string (c.target) + " of " + std::to_string (c.editedZones));
        auto& d = open (c.target, c.editedZones);
        auto& edited = rig->multi();
        std::vector<juce::MemoryBlock> before;
        for (int z = 0; z < c.editedZones; ++z)
            before.push_back (edited.getZoneBytes (z));

        // No source yet: nothing is copied.
        EXPECT_TRUE (sentDuring ([&] { d.copyZone (c.row); }).empty());

        choose (zoneCopyFiveZones);
        // Taken from the bank and not from the dialog, so the expected bytes do not depend on the
        // code under test.
        const auto source = zoneCopyZoneOf (rig->state->model.setupBank->bank.copyEntry (zoneCopyFiveZones), c.row);
        const auto sent = sentDuring ([&] { clickRow (c.row); });
        // The box's text can end in padding blanks that the status leaves out, so they are trimmed
        // before the expected status is built.
        const auto programText = d.overview->getProgramBox (c.row).getValueText().trimEnd();
        EXPECT_FALSE (programText.isEmpty());
        EXPECT_FALSE (d.getStatus().contains ("  ")) << "the program name's blanks are left out";
        const auto picked = "Five Zones: zone " + juce::String (c.row + 1) + ": " + programText;
        if (! c.copied)
        {
            // The row is still picked and named in the status; only the sending and the change to
            // the buffer are held back.
            EXPECT_TRUE (sent.empty());
            EXPECT_EQ (d.getStatus(), picked + " - Not copied: the edited multi has no zone " + juce::String (c.target + 1) + ".");
            for (int z = 0; z < c.editedZones; ++z)
                EXPECT_EQ (edited.getZoneBytes (z), before[(size_t) z]) << "zone " << z;
            continue;
        }
        auto expected = source;
        // Byte 3 is the channel, which stays with the target. For target 1 and row 2 that means
        // the source's third zone with the channel of the edited multi's second.
        expected[3] = before[(size_t) c.target][3];
        // With equal channels, a copy that overwrote the channel would look the same as one that
        // kept it.
        ASSERT_NE (source[3], expected[3]) << "the fixture's zones differ in their channel";
        EXPECT_EQ (sent, std::vector<Bytes> { zoneCopyMessage (c.target, expected) });
        EXPECT_EQ (d.getStatus(), picked + " - Copied.");
        EXPECT_EQ (edited.getZoneBytes (c.target), expected) << "the source's zone, keeping the target's channel";
        EXPECT_EQ (simulatorZone (c.target), expected) << "the instrument holds what the editor holds";
        for (int z = 0; z < c.editedZones; ++z)
            if (z != c.target)
            {
                EXPECT_EQ (edited.getZoneBytes (z), before[(size_t) z]) << "only the target zone, not " << z;
            }

        // The same row again sends again.
        EXPECT_EQ (sentDuring ([&] { clickRow (c.row); }), std::vector<Bytes> { zoneCopyMessage (c.target, expected) });
    }
}

TEST_F (ZoneCopyDialog, TheSourceSetsTheOverviewAndTheButtonsAndTheButtonsMoveTheTarget)
{
    auto& d = open (1);
    EXPECT_EQ (d.getTitle(), "Copy to  Zone 2 From:");
    EXPECT_FALSE (d.overview->isVisible());
    EXPECT_FALSE (d.statusLabel.isVisible());
    EXPECT_FALSE (d.cancelButton->isVisible());
    EXPECT_TRUE (d.closeButton->isVisible());
    EXPECT_TRUE (d.overview->isSelectMode());
    for (auto* b : d.zoneButtons)
        EXPECT_FALSE (b->isVisible());
    // The lit button follows the target from the start, although the buttons stay hidden until a
    // source is chosen.
    EXPECT_TRUE (d.zoneButtons[1]->getToggleState());
    EXPECT_EQ (litButtons(), 1);
    EXPECT_EQ (d.list->getBounds(), juce::Rectangle<int> (51, 40, 274, 680));
    EXPECT_EQ (d.listFrame, d.list->getBounds());
    EXPECT_EQ (d.statusLabel.getBounds(), juce::Rectangle<int> (362, 606, 439, 24));
    EXPECT_EQ (d.closeButton->getBounds(), juce::Rectangle<int> (860, 600, 60, 36));

    struct Case
    {
        int setup, buttons, height;
    };
    // Going from four zones to five and back checks that the fifth button appears and goes again.
    // The height is 40 plus 24 a row: 136 for four rows, 160 for five.
    for (auto c : { Case { zoneCopyFourZones, 4, 136 }, Case { zoneCopyFiveZones, 5, 160 }, Case { zoneCopyFourZones, 4, 136 } })
    {
        SCOPED_TRACE (c.setup);
        choose (c.setup);
        EXPECT_TRUE (d.overview->isVisible());
        EXPECT_TRUE (d.statusLabel.isVisible());
        EXPECT_EQ (d.overview->getBounds(), juce::Rectangle<int> (342, 74, 594, c.height));
        for (int i = 0; i < Stp_Copy::zoneButtonCount; ++i)
        {
            EXPECT_EQ (d.zoneButtons[i]->isVisible(), i < c.buttons) << "button " << i + 1;
            // Hidden buttons have their place as well. They are 36 wide and 38 apart, so the
            // second one starts at 380.
            EXPECT_EQ (d.zoneButtons[i]->getBounds(), juce::Rectangle<int> (342 + 38 * i, 40, 36, 30));
        }
        EXPECT_EQ (d.overview->getZoneCount(), c.buttons);
        EXPECT_FALSE (d.cancelButton->isVisible());

        // A picked row; the next source clears it and the status.
        clickRow (3);
        // Row 3 is the last row of the smaller source, so it exists in both.
        EXPECT_EQ (d.overview->getSelectedRow(), 3);
        EXPECT_TRUE (d.getStatus().startsWith (d.sourceName + ": zone 4: ")) << d.getStatus();
    }
    // The loop ended on the four-zone setup, so this is a real change of source and has a picked
    // row to clear.
    choose (zoneCopyFiveZones);
    EXPECT_EQ (d.sourceName, "Five Zones");
    EXPECT_EQ (d.overview->getSelectedRow(), -1);
    EXPECT_EQ (d.getStatus(), "");

    // A number the bank lacks changes nothing.
    d.selectSourceSetup (9999);
    EXPECT_EQ (d.sourceSetup, zoneCopyFiveZones);
    EXPECT_EQ (d.overview->getZoneCount(), 5);

    // Button 4: the title repainted at once, nothing sent; the next copy goes to zone 3.
    std::vector<juce::Rectangle<int>> repainted;
    const auto sentByButton = sentDuring ([&] {
        RepaintWatch watch (d);
        d.zoneButtons[3]->notifyButtonListeners();
        // Copied out before the watch ends with the lambda. No message loop has run yet, so the
        // repaint was asked for by the press itself.
        repainted = watch.areas;
    });
    EXPECT_TRUE (sentByButton.empty());
    // The title's exact rectangle is looked for, so a repaint of the whole dialog would not
    // satisfy this.
    EXPECT_NE (std::find (repainted.begin(), repainted.end(), juce::Rectangle<int> (60, 10, 400, 14)), repainted.end());
    EXPECT_EQ (d.targetZone, 3);
    EXPECT_EQ (d.getTitle(), "Copy to  Zone 4 From:");
    EXPECT_TRUE (d.zoneButtons[3]->getToggleState());
    EXPECT_EQ (litButtons(), 1);
    const auto copy = sentDuring ([&] { clickRow (0); });
    ASSERT_EQ (copy.size(), 1u);
    // Byte 10 of the zone message is the target, which shows that the copy went where the button
    // pointed.
    EXPECT_EQ (copy[0][10], 3);

    expectCloseIsPosted (d);
}

TEST_F (ZoneCopyDialog, ATargetPastTheFiveButtonsLightsNoneUntilOneIsPressed)
{
    // The edited multi has five zones, so this target is beyond both the buttons and the zones.
    auto& d = open (7);
    EXPECT_EQ (litButtons(), 0);
    EXPECT_EQ (d.getTitle(), "Copy to  Zone 8 From:");
    choose (zoneCopyFiveZones);
    d.zoneButtons[2]->notifyButtonListeners();
    // The press replaces the target, so a dialog opened on a zone without a button can be moved to
    // one that has it.
    EXPECT_EQ (d.targetZone, 2);
    EXPECT_EQ (litButtons(), 1);
    EXPECT_TRUE (d.zoneButtons[2]->getToggleState());
}

TEST_F (ZoneCopyDialog, AWheelOverTheOverviewEditsNothing)
{
    auto& d = open (0);
    choose (zoneCopyFourZones);
    // A copy of the stored bytes, so that an edit made to the source through the overview would
    // show up at the end.
    const auto setupBefore = rig->state->model.setupBank->bank.copyEntry (zoneCopyFourZones);

    // Over the overview's own background: nothing at all.
    EXPECT_TRUE (sentDuring ([&] {
        turnMouseWheel (*d.overview, -1.0f);
        runMessageLoopFor (30);
    }).empty());
    EXPECT_EQ (d.overview->getSelectedRow(), -1);

    // Over a row's lowest key: the row is picked and copied, its key stays.
    auto& low = d.overview->getLowBox (1);
    // Read before the wheel turns: a box that took the wheel as an edit would end on another key.
    const int key = low.getValue();
    const auto sent = sentDuring ([&] {
        turnMouseWheel (low, -1.0f);
        runMessageLoopFor (30);
    });
    EXPECT_EQ (low.getValue(), key);
    EXPECT_EQ (d.overview->getSelectedRow(), 1);
    ASSERT_EQ (sent.size(), 1u) << "the copy, and no edit of the source";
    // The same message kind as in zoneCopyMessage, so the one message sent is the zone copy.
    EXPECT_EQ (sent[0][5], 0x0B);
    EXPECT_EQ (rig->state->model.setupBank->bank.copyEntry (zoneCopyFourZones), setupBefore) << "the bank never changes";
}
