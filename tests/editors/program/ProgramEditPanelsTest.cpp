/*
 * Checks the program editor windows at two levels: where their panels stand, and how a request
 * made in a panel travels outward. Panels collect events in a pending list, the window's change
 * callback moves a chooser request into its own list, and the hub acts on it by opening a
 * selector. Tests that go through the hub open the editor page first, since the editor they
 * dereference is reached through it; the others construct an editor directly.
 */
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramTWXEdit.h"

#include "kit/SyntheticMouse.h"
#include "browsers/FxcSelClass.h"
#include "shell/HubFixture.h"

#include <gtest/gtest.h>

TEST_F (Hub, ProgramEditorsHoldThePanelsAtTheirPlaces)
{
    hub->openProgramEditorPage (true, 2);
    ASSERT_TRUE (hub->programEditorOpen);
    auto& editor = *hub->programEditor;
    EXPECT_EQ (editor.commonPanel->getBounds(), juce::Rectangle<int> (10, 58, 944, 106));
    EXPECT_EQ (editor.fxPanel->getBounds(), juce::Rectangle<int> (10, 174, 944, 106));
    EXPECT_EQ (editor.layerList->getBounds(), juce::Rectangle<int> (10, 290, 960, 400));
    EXPECT_EQ (editor.getBounds(), hub->getPageArea()) << "the window takes the whole page area";
    // The count also serves as the index of the first hidden row: with 3 layers, rows[2] shows and
    // rows[3] does not. Zero layers would index -1, so the assertion stops the test first.
    const int layers = state.model.programEdit[2]->getLayerCount();
    ASSERT_GT (layers, 0);
    EXPECT_TRUE (editor.layerList->rows[layers - 1]->isVisible());
    EXPECT_FALSE (editor.layerList->rows[layers]->isVisible());
    EXPECT_EQ (editor.commonPanel->box (ProgComm_CommonCont::outGain).getAddress().channel, 2);
    EXPECT_EQ (editor.fxPanel->insertChain->getAddress().channel, 2);

    ProgramTWXEdit organ (processor);
    EXPECT_EQ (organ.fxPanel->getBounds(), juce::Rectangle<int> (14, 58, 944, 106));
    EXPECT_EQ (organ.drawbars->getBounds(), juce::Rectangle<int> (14, 180, 944, 352));
    EXPECT_EQ (organ.commonPanel, nullptr);
    EXPECT_EQ (organ.layerList, nullptr);
}

// A panel's list of 17, 19, 17 sends exactly the 19 up, with its box, and is emptied.
TEST_F (Hub, TheWindowPassesOnlyTheFirstChooserRequest)
{
    ProgramEdit editor (processor);
    for (auto* panel : { static_cast<PendingControlEvents*> (editor.commonPanel.get()), static_cast<PendingControlEvents*> (editor.fxPanel.get()),
                         static_cast<PendingControlEvents*> (editor.layerList.get()) })
    {
        // One editor serves all three passes, so the previous panel's forwarded request must go
        // before the size is checked.
        editor.pending.clear();
        panel->pending.add (ControlEvents::makeValueEvent (17, 55, 122, 0, 3));
        panel->pending.add (ControlEvents::makeChooserRequest (55, 0));
        panel->pending.add (ControlEvents::makeValueEvent (17, 55, 122, 0, 4));
        // The cast crosses to the broadcaster base of the same panel, and calling the callback
        // directly needs no message loop.
        editor.changeListenerCallback (dynamic_cast<juce::ChangeBroadcaster*> (panel));
        ASSERT_EQ (editor.pending.size(), 1);
        EXPECT_EQ (editor.pending[0], ControlEvents::makeChooserRequest (55, 0));
        EXPECT_TRUE (panel->pending.isEmpty());
    }
}

// A double-click on "Insert FX" goes up as kind 19 with id 84; the hub opens the FX chain
// selector for the insert slot over the editor.
TEST_F (Hub, InsertFxDoubleClickOpensTheChainSelector)
{
    hub->openProgramEditorPage (true, 3);
    ASSERT_TRUE (hub->programEditorOpen);
    auto& box = *hub->programEditor->fxPanel->insertChain;
    box.mouseDoubleClick (syntheticMouseEventAtCentre (box));
    // The selector opens through queued messages, so the loop must run until the flag is set, for
    // at most 15 seconds.
    runMessageLoopUntil ([&] { return hub->fxChainSelectorOpen; }, 15000);
    ASSERT_TRUE (hub->fxChainSelectorOpen);
    EXPECT_EQ (hub->fxChainSelector->slotType, 0);
    EXPECT_EQ (hub->fxChainSelector->channel, 3);
    EXPECT_EQ (hub->programEditor->chooserBox, &box);
    EXPECT_FALSE (hub->programEditor->isVisible());
}
