// The FX edit frame on its own and through the hub, where the FX chain selector's edit
// request opens it and its CLOSE closes every page, the selector under it included.
#include "editors/program/FxEditClass.h"
#include "editors/program/ParameterTableFixture.h"
#include "editors/program/VinfoPclass.h"

#include "browsers/FxcSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramTWXEdit.h"
#include "kit/SyntheticMouse.h"
#include "kit/i_Control.h"
#include "shell/HubFixture.h"

#include <gtest/gtest.h>

// The frame stands here without a hub, so nothing takes its events away: a CLOSE press lands in
// frame.pending and stays there to be counted.
TEST (FxEditFrame, ClosePostsOneCloseEventPerPressAndStandsAtTheCorner)
{
    MidiCntrState state;
    FxEditClass frame (state);
    EXPECT_TRUE (frame.isOpaque());
    EXPECT_FALSE (frame.isShown());
    ASSERT_EQ (frame.buttons.size(), 1);
    auto& close = *frame.buttons[frame.closeIndex];
    EXPECT_EQ (close.text, "CLOSE");
    EXPECT_EQ (close.buttonId, 0);
    EXPECT_EQ (frame.display->getPosition(), juce::Point<int> (0, 0));
    EXPECT_TRUE (frame.display->isVisible());

    state.currentPage = 115;
    state.previousPage = 0;
    // The arguments are channel, slot type, x, y, width, height and chain. Showing also moves the
    // page on: 115 goes from currentPage to previousPage and 1171 takes its place.
    frame.showAt (2, 3, 16, 64, 992, 734, 4097);
    EXPECT_TRUE (frame.isShown());
    EXPECT_TRUE (frame.isVisible());
    EXPECT_EQ (frame.getBounds(), juce::Rectangle<int> (16, 64, 992, 734));
    EXPECT_EQ (state.currentPage, 1171);
    EXPECT_EQ (state.previousPage, 115);
    EXPECT_EQ (frame.channel, 2);
    EXPECT_EQ (frame.slotType, 3);
    EXPECT_EQ (frame.chain, 4097);
    // CLOSE is placed from the far corner, 10 from the right edge and 14 from the bottom: 992 - 60
    // - 10 = 922 and 734 - 36 - 14 = 684. At 1888 by 1016 the same margins give 1818 and 966.
    EXPECT_EQ (close.getBounds(), juce::Rectangle<int> (922, 684, 60, 36));
    // No hidePage() comes between the two calls, so currentPage is already 1171 here; storing it
    // again would lose 115.
    frame.showAt (2, 6, 16, 64, 1888, 1016, 4098);
    EXPECT_EQ (state.previousPage, 115) << "shown again, it keeps the page it came from";
    EXPECT_EQ (close.getBounds(), juce::Rectangle<int> (1818, 966, 60, 36));

    for (int presses = 1; presses <= 3; ++presses)
    {
        close.notifyButtonListeners();
        ASSERT_EQ (frame.pending.size(), presses);
        EXPECT_EQ ((juce::uint64) frame.pending.getLast(), 0x000D000000000000ull);
    }

    frame.hidePage();
    EXPECT_FALSE (frame.isShown());
    EXPECT_FALSE (frame.isVisible());
    EXPECT_EQ (frame.getBounds(), juce::Rectangle<int> (-3200, -3000, 50, 50));
}

TEST_F (Hub, TheSelectorsEditRequestOpensTheFrameAndItsCloseClosesEveryPage)
{
    dismissSplash();
    hub->showFxChainSelector (true, 0, 2, 5);
    ASSERT_TRUE (hub->fxChainSelectorOpen);
    HubTestDrive::postSelectorEditRequest (*hub);
    // The request is posted, not handled in place, so the checks on the frame must wait until
    // deliver() has run.
    deliver();
    ASSERT_TRUE (hub->fxEditOpen);
    ASSERT_NE (hub->fxEditPage, nullptr);
    // A SafePointer turns null when its component is deleted, so the check after CLOSE can see the
    // deletion without touching freed memory.
    juce::Component::SafePointer<FxEditClass> frame (hub->fxEditPage.get());
    // These values come from the selector, which was opened with slot type 0, channel 2 and chain
    // 5; the posted request is not given them.
    EXPECT_EQ (frame->channel, 2);
    EXPECT_EQ (frame->slotType, 0);
    EXPECT_EQ (frame->chain, 5);
    EXPECT_EQ (frame->getBounds(), hub->getPageArea());
    EXPECT_FALSE (hub->fxChainSelector->isVisible()) << "the selector hides under the frame";
    EXPECT_EQ (state.currentPage, 1171);

    // A second request without a close keeps the one frame.
    hub->showFxEditPage (true, 3, 2, 9);
    // The same object takes the new chain: 5 becomes 9 while the pointer stays, so the SafePointer
    // still follows the open frame.
    EXPECT_EQ (hub->fxEditPage.get(), frame.getComponent());
    EXPECT_EQ (frame->chain, 9);

    frame->buttons[frame->closeIndex]->notifyButtonListeners();
    deliver();
    EXPECT_FALSE (hub->fxEditOpen);
    EXPECT_FALSE (hub->fxChainSelectorOpen);
    EXPECT_EQ (hub->fxChainSelector, nullptr);
    EXPECT_EQ (frame.getComponent(), nullptr) << "deleted on closing";

    // Without an open selector the request does nothing.
    HubTestDrive::postSelectorEditRequest (*hub);
    deliver();
    EXPECT_FALSE (hub->fxEditOpen);
}

// INFO from the program browser: the table over the browser, the value chooser over its
// box through the hub, and CLOSE back to the browser.
TEST_F (Hub, InfoFromTheBrowserOpensTheTableWhoseCloseReturnsToTheBrowser)
{
    dismissSplash();
    hub->showPage (programBrowserPageId, true, 11, 0, state.getChannelProgram (0));
    deliver();
    ASSERT_TRUE (hub->programBrowserOpen);
    // Loaded on channel 0 before INFO is asked for, so that the table opens on a program whose
    // rows the test knows.
    loadTableProgram (state, tableProgram(), nullptr, 0);
    hub->programSelectorEvent (ControlEvents::makeValueEvent (16, 0, 11, 0, state.getChannelProgram (0)));
    ASSERT_TRUE (hub->parameterTableOpen);
    juce::Component::SafePointer<VinfoPclass> table (hub->parameterTable.get());
    EXPECT_TRUE (table->isVisible());
    EXPECT_EQ (table->getBounds(), hub->getPageArea());
    // JUCE paints children in index order, so the higher index is the one in front.
    EXPECT_GT (hub->getIndexOfChildComponent (table.getComponent()), hub->getIndexOfChildComponent (hub->programBrowser.get()));

    auto& grid = *table->grid;
    // y = 82 falls in row 2 when rows of 36 are counted from 0 (72 to 107); that is the row whose
    // byte is read after the pick.
    grid.mouseDown (mouseAt (grid, 700, 36 * 2 + 10));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return hub->itemChooserOpen; }, 5000));
    EXPECT_EQ (hub->itemChooser->getBox(), table->valueBox.get());
    EXPECT_GT (hub->getIndexOfChildComponent (hub->itemChooser.get()), hub->getIndexOfChildComponent (table.getComponent()));
    const auto sent = sentBy ([&] {
        hub->itemChooser->pickValue (21);
        deliver();
    });
    EXPECT_EQ (state.model.programEdit[0]->getVptRowByte3 (2), 21);
    EXPECT_FALSE (sent.empty());
    hub->itemChooser->hideChooser();

    table->buttons[2]->notifyButtonListeners();
    deliver();
    EXPECT_FALSE (hub->parameterTableOpen);
    ASSERT_NE (table.getComponent(), nullptr) << "closed, not deleted";
    EXPECT_FALSE (table->isVisible());
    EXPECT_TRUE (hub->programBrowserOpen);
    EXPECT_TRUE (hub->programBrowser->isVisible());

    // Kept while the pages stay; built anew after every page closed.
    hub->programSelectorEvent (ControlEvents::makeValueEvent (16, 0, 11, 0, 1));
    EXPECT_EQ (hub->parameterTable.get(), table.getComponent());
    // Closing the pages destroys the table, unlike its own CLOSE, which hides it and keeps the
    // object for the next INFO.
    hub->closeAllPages();
    deliver();
    EXPECT_EQ (table.getComponent(), nullptr);
    hub->showParameterTable (true, 0);
    ASSERT_NE (hub->parameterTable, nullptr);
    EXPECT_TRUE (hub->parameterTable->isVisible());
}

TEST_F (Hub, TheTableComesInFrontOfAnOpenProgramEditor)
{
    dismissSplash();
    hub->openProgramEditorPage (true, 0);
    ASSERT_TRUE (hub->programEditorOpen || hub->organEditorOpen);
    // Either editor will do for this test. They are different classes and the conditional operator
    // needs one common type, hence the casts to juce::Component.
    juce::Component* editor = hub->programEditorOpen ? static_cast<juce::Component*> (hub->programEditor.get())
                                                     : static_cast<juce::Component*> (hub->organEditor.get());
    ASSERT_TRUE (editor->isVisible());
    hub->showParameterTable (true, 0);
    ASSERT_TRUE (hub->parameterTableOpen);
    EXPECT_GT (hub->getIndexOfChildComponent (hub->parameterTable.get()), hub->getIndexOfChildComponent (editor));
    hub->parameterTable->buttons[2]->notifyButtonListeners();
    deliver();
    EXPECT_FALSE (hub->parameterTableOpen);
    EXPECT_TRUE (editor->isVisible()) << "CLOSE returns to the editor";
}
