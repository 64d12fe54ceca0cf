#include "HubFixture.h"

#include "browsers/iPrgSelClass.h"
#include "editors/program/ProgramEdit.h"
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
        sim->getTransferServer().setPace (SimTransferServer::Pace::instant);
        HubOnSimulator::SetUp();
        runMessageLoopFor (5);
    }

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
    auto& dialog = *hub->writeDialog;
    EXPECT_EQ (dialog.requestKind, 20);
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
    sim->getTransferServer().setPace (SimTransferServer::Pace::held);
    hub->showWriteDialog (true, 11, 0, 1, 20);
    auto& dialog = *hub->writeDialog;
    dialog.writeButton->notifyButtonListeners();
    dialog.timerCallback();
    ASSERT_TRUE (state().transferRouting.load());
    dialog.cancelButton->notifyButtonListeners();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return hub->writeDialog == nullptr; }, 5000));
    EXPECT_FALSE (state().transferRouting.load());
    EXPECT_FALSE (state().model.getBank (138)->exists (4096));
}
