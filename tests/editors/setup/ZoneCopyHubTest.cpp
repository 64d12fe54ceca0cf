// The road from IMPORT ZONE in the multi editor through the copy-to-zone dialog back to the
// editor, in the hub over the simulated instrument.
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Stp_Copy.h"
#include "shell/HubFixture.h"

#include "kit/ControlProbes.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
// Cuts the zone out of a copy of the simulator's setup, in the form getZoneBytes gives for the
// edit buffer, so the two compare directly.
juce::MemoryBlock importZoneSimulatorZone (SimulatedInstrument& sim, int z)
{
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    multi.loadSetupBytes (sim.getMultiBuffer().getSetup());
    return multi.getZoneBytes (z);
}

// The length and the 0 in byte 11 tell a request from a message that carries the zone's data,
// which has 1 there and is longer.
bool importZoneAsksFor (const std::vector<std::vector<juce::uint8>>& sent, int zone)
{
    for (const auto& m : sent)
        if (m.size() == 13 && m[5] == 0x0B && m[9] == 2 && m[10] == zone && m[11] == 0)
            return true;
    return false;
}
} // namespace

TEST_F (HubOnSimulator, ImportZoneRoadCopiesIntoTheEditedZoneAndEndsBackOnTheZonePage)
{
    auto& s = state();
    hub->showMultiEditor (true, 1);
    ASSERT_TRUE (hub->multiEditorOpen);
    auto& editor = *hub->multiEditor;
    // Gives the answers to the editor's opening requests time to arrive, so that a late one does
    // not overwrite zone 0 after the copy.
    runMessageLoopFor (200);
    ASSERT_GE (s.model.multiEdit->getZoneCount(), 1);

    ASSERT_TRUE (pressChildButton (editor, "IMPORT ZONE"));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return hub->zoneCopyDialog != nullptr && hub->zoneCopyDialog->isShown(); }, 2000));
    auto* dialog = hub->zoneCopyDialog.get();
    EXPECT_FALSE (editor.isVisible());
    EXPECT_EQ (dialog->targetZone, 0) << "the zone the editor was on";
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (16, 0, hub->getWidth() - 32, 768));

    // The first stored setup of two zones or more, its second zone clicked.
    int source = -1;
    const auto& bank = *s.model.setupBank;
    // Stops at the first setup with two zones, because row 1 is clicked below. If none has them,
    // source stays -1 and the assertion ends the test.
    for (int n = 1; n < 8192 && source < 0; ++n)
        if (bank.bank.exists (n))
        {
            juce::CriticalSection lock;
            ObjMultiClass multi (lock);
            if (bank.copySetupTo (n, multi) && multi.getZoneCount() >= 2)
                source = n;
        }
    ASSERT_GT (source, 0);
    dialog->list->selectById (source, true);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return dialog->sourceSetup == source; }, 2000));
    auto& low = dialog->overview->getLowBox (1);
    low.mouseDown (syntheticMouseEventAtCentre (low));
    low.mouseUp (syntheticMouseEventAtCentre (low));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return dialog->getStatus().endsWith (" - Copied."); }, 2000)) << dialog->getStatus();
    const auto copied = s.model.multiEdit->getZoneBytes (0);
    // The status speaks for the edit buffer alone; the message still has to reach the simulator,
    // hence a second wait.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return importZoneSimulatorZone (*sim, 0) == copied; }, 5000)) << "the instrument stored the copy";

    // The raw dialog pointer dangles once the hub deletes the dialog, so the wait below watches
    // this one.
    juce::Component::SafePointer<juce::Component> alive (dialog);
    std::vector<std::vector<juce::uint8>> sent;
    sent = simulatorReceivedDuring (*sim, s, [&] {
        // A failed assertion here leaves only the lambda; the checks after it still run.
        ASSERT_TRUE (pressChildButton (*dialog, "CLOSE"));
        ASSERT_TRUE (runMessageLoopUntil ([&] { return alive == nullptr; }, 2000)) << "deleted after its callback";
    });
    EXPECT_EQ (hub->zoneCopyDialog, nullptr);
    EXPECT_TRUE (hub->multiEditorOpen);
    EXPECT_TRUE (editor.isVisible());
    EXPECT_EQ (editor.currentPageId, SetupEdit::zonePageId);
    EXPECT_EQ (editor.currentZone, 0);
    EXPECT_TRUE (importZoneAsksFor (sent, 0)) << "the editor asks for zone 0 again";
    // The answer to that request overwrites zone 0 of the buffer, so equality afterwards shows
    // that the instrument sent back the copied zone.
    runMessageLoopFor (300);
    EXPECT_EQ (s.model.multiEdit->getZoneBytes (0), importZoneSimulatorZone (*sim, 0));
    EXPECT_EQ (s.model.multiEdit->getZoneBytes (0), copied);
}
