/*
 * Drives the hub's write dialog from opening to closing: a program written from its editor, a
 * write cancelled during the read-back, and a multi written and then edited again. The tests press
 * buttons by notifying their listeners, run the message loop so that the hub can react, and call
 * the dialog's timerCallback by hand to move the write on. How fast the simulated transfer server
 * answers decides whether a write can finish. Results are read from the hub's pointers and flags,
 * bank 138 of the model and the browser's grid.
 */
#include "HubFixture.h"

#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "editors/program/ProgramEdit.h"
#include "editors/setup/SetupEdit.h"
#include "kit/WynGrid_Prg.h"
#include "model/ObjBank.h"
#include "shell/WriteSnd.h"
#include "support/TransferRig.h"

namespace
{
/** A hub on the simulated instrument, which answers transfers at once; no cache file of an
    earlier test stands in the folder. */
class HubWriteDialog : public HubOnSimulator
{
protected:
    void SetUp() override
    {
        // Set before the hub's own SetUp, so a transfer begun there already runs at this pace.
        sim->getTransferServer().setPace (SimTransferServer::Pace::instant);
        HubOnSimulator::SetUp();
        runMessageLoopFor (5);
    }

    // As a member it exists before SetUp runs and is destroyed after TearDown, so it spans both.
    TransferRig::NoCaches noCaches;
};
} // namespace

TEST_F (HubWriteDialog, TheProgramEditorsWriteEndsInTheBrowserOnTheWrittenProgram)
{
    hub->setInstrumentMode (1);
    runMessageLoopFor (5);
    ASSERT_NE (hub->programBrowser, nullptr);
    hub->openProgramEditorPage (true, 0);
    runMessageLoopFor (5);
    ASSERT_TRUE (hub->programEditorOpen);
    WynBut* write = nullptr;
    for (auto* child : hub->programEditor->getChildren())
        if (auto* b = dynamic_cast<WynBut*> (child); b != nullptr && b->text == "WRITE")
            write = b;
    ASSERT_NE (write, nullptr);
    write->notifyButtonListeners();
    runMessageLoopFor (5);
    ASSERT_NE (hub->writeDialog, nullptr);
    ASSERT_TRUE (hub->writeOpen);
    // Valid only while the hub keeps the dialog: once the wait below sees writeDialog null, the
    // reference must not be used.
    auto& dialog = *hub->writeDialog;
    EXPECT_EQ (dialog.requestKind, 20);
    // The number offered here must later carry the new name in bank 138 and be the one selected in
    // the browser.
    EXPECT_EQ (dialog.display->getNumber(), 4096);
    EXPECT_EQ (dialog.display->getX(), 119);

    dialog.applyName ("Hub Written");
    dialog.writeButton->notifyButtonListeners();
    dialog.timerCallback();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return hub->writeDialog == nullptr; }, 10000));
    EXPECT_FALSE (hub->writeOpen);
    EXPECT_FALSE (hub->programEditorOpen);
    EXPECT_FALSE (state().transferRouting.load());
    EXPECT_EQ (state().model.getBank (138)->getEntryName (4096).trimEnd(), "Hub Written");
    EXPECT_EQ (hub->programBrowser->grid->selectedId, 4096);
}

TEST_F (HubWriteDialog, CancelDuringTheReadBackClosesTheDialogAndTheRouting)
{
    // Replaces the instant pace from SetUp, so the transfer is still open when cancel is pressed.
    sim->getTransferServer().setPace (SimTransferServer::Pace::held);
    hub->showWriteDialog (true, 11, 0, 1, 20);
    auto& dialog = *hub->writeDialog;
    dialog.writeButton->notifyButtonListeners();
    dialog.timerCallback();
    // Shows that the routing was on, without which finding it off after the cancel would prove
    // nothing.
    ASSERT_TRUE (state().transferRouting.load());
    dialog.cancelButton->notifyButtonListeners();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return hub->writeDialog == nullptr; }, 5000));
    EXPECT_FALSE (state().transferRouting.load());
    EXPECT_FALSE (state().model.getBank (138)->exists (4096));
}

TEST_F (HubWriteDialog, AfterAMultiIsWrittenAndEditedTheListAndItsThumbAgree)
{
    hub->setInstrumentMode (2);
    runMessageLoopFor (5);
    ASSERT_NE (hub->multiBrowser, nullptr);
    auto& browser = *hub->multiBrowser;
    auto& grid = *browser.grid;
    // The list holds what its filter names and the thumb stands where the list does, which
    // shows the chosen multi. The lit bank button is the one last pressed: the write presses
    // USER, and a filter set by the hub (MULTI lists every multi) leaves it lit.
    auto expectAgreement = [&] (const char* when, const juce::String& lit, bool userListed) {
        SCOPED_TRACE (when);
        juce::StringArray toggled;
        for (auto* b : browser.bankButtons)
            if (b->getToggleState())
                toggled.add (b->text);
        EXPECT_EQ (toggled.joinIntoString (" "), lit);
        if (userListed)
            EXPECT_EQ (std::make_pair (grid.filterMode, grid.filterValue), std::make_pair (1, 1));
        else
            EXPECT_EQ (grid.filterMode, 4);
        EXPECT_EQ (grid.scrollPosition, grid.topRow);
        // The selected row must lie from topRow up to, but not including, topRow + visibleRows().
        EXPECT_GE (grid.selectedRow, grid.topRow);
        EXPECT_LT (grid.selectedRow, grid.topRow + grid.visibleRows());
    };
    expectAgreement ("the browser opened", "", false);

    // An ASSERT inside this lambda leaves only the lambda, so the test goes on after a failure
    // here. Passing false keeps the editor open for the write that follows.
    auto editAndClose = [&] (bool close) {
        browser.commandButtons[StpSelClass::editIndex]->notifyButtonListeners();
        runMessageLoopFor (5);
        ASSERT_TRUE (hub->multiEditorOpen);
        if (close)
        {
            hub->multiEditor->closeButton->notifyButtonListeners();
            runMessageLoopFor (5);
            ASSERT_FALSE (hub->multiEditorOpen);
        }
    };
    editAndClose (false);
    hub->multiEditor->writeButton->notifyButtonListeners();
    runMessageLoopFor (5);
    ASSERT_NE (hub->writeDialog, nullptr);
    hub->writeDialog->writeButton->notifyButtonListeners();
    hub->writeDialog->timerCallback();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return hub->writeDialog == nullptr; }, 10000));
    ASSERT_EQ (grid.selectedId, 4096);
    expectAgreement ("written into the user list", "USER", true);

    editAndClose (true);
    expectAgreement ("the editor closed", "USER", true);

    // MULTI lists every multi again, the written one last and chosen.
    hub->handleAppBarCommand (302);
    runMessageLoopFor (5);
    expectAgreement ("MULTI again", "USER", false);
    const int top = grid.topRow;
    // Only a list scrolled down can show one more row above, so the wheel check needs a top row
    // over 0.
    ASSERT_GT (top, 0);
    turnMouseWheel (grid, 1.0f);
    EXPECT_EQ (grid.topRow, top - 1) << "a wheel notch up shows one row more above";
}
