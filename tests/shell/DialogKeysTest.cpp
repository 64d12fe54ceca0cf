// Escape and Return in every dialog: Escape does what its cancel or close button does and
// Return what its default button does, from whichever of its parts holds the keyboard focus.
#include "HubFixture.h"

#include "browsers/TextInputCont.h"
#include "editors/program/Edit_Arp.h"
#include "editors/program/Prg_Copy.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Stp_Copy.h"
#include "kit/Message_Box.h"
#include "shell/AboutPanel.h"
#include "kit/OrvCont.h"
#include "kit/i_Control.h"
#include "link/ProgBar.h"
#include "shell/RecTrn.h"
#include "shell/WriteSnd.h"

namespace
{
/** As the window hands a key on: to the focused component (to the modal one when that
    blocks it), then up its parents until one takes it. */
bool deliverKey (juce::Component& focused, int keyCode)
{
    const juce::KeyPress key (keyCode);
    auto* target = &focused;
    // The modal component replaces the focused one as the starting point, so a component under a
    // dialog that holds the window never sees the key. With no modal component the walk starts at
    // the focus itself.
    if (target->isCurrentlyBlockedByAnotherModalComponent())
        if (auto* modal = juce::Component::getCurrentlyModalComponent())
            target = modal;
    // The first keyPressed() that returns true ends the walk, so its parents are not asked. False
    // means that nothing up to the top-level component wanted the key.
    for (auto* c = target; c != nullptr; c = c->getParentComponent())
        if (c->keyPressed (key))
            return true;
    return false;
}

// Keeps every answer in the order it came. The delete confirmation rows compare the whole list, so
// a button answered twice fails just as a wrong button does.
struct Answers : textmsgListener
{
    void textInputFinished (int dialogId, int buttonId) override { answers.push_back ({ dialogId, buttonId }); }
    std::vector<std::pair<int, int>> answers;
};

const int escape = juce::KeyPress::escapeKey, enter = juce::KeyPress::returnKey;
} // namespace

TEST_F (Hub, EscapeAndReturnDoWhatEachDialogsButtonsDo)
{
    dismissSplash();
    OrvCont box { &state };
    juce::Component libraryPage;
    libraryPage.setSize (1000, 700);
    Answers library;
    TextInputOpener opener (libraryPage, library);
    constexpr int deleteId = 1207;

    // One case of the table: open() brings up the dialog, the key goes to the component it
    // returned, and done() tells whether the button's effect has come. The functions hold
    // references to the locals of this test, so the rows cannot outlive it.
    struct Row
    {
        const char* dialog;
        int key;
        /** Opens the dialog; returns the part that holds the focus. */
        std::function<juce::Component&()> open;
        // Polled while the message loop runs, because a dialog may be deleted or changed only
        // after the key call has returned. It therefore has to cope with dialogs that are already
        // gone.
        std::function<bool()> done;
        /** Whether the dialog takes the key, or leaves it to go on up. */
        bool taken = true;
    };
    // Puts the value back to 20 each time, so the Escape row can tell that nothing was changed and
    // the Return row that 73 came from its typed digits.
    const auto chooser = [&]() -> juce::Component& {
        box.setParameter (5, "Cutoff", 0, 127, 0);
        box.setStyle (OrvCont::field, 0, 0, 120, 40);
        box.setValue (20);
        hub->showItemChooser (&box);
        return hub->itemChooser->getList();
    };
    // The dialog belongs to the hub, and the reference holds only while it is open. The done()
    // functions therefore go through hub->writeDialog again instead of keeping it.
    const auto writeDialog = [&]() -> WriteSnd& {
        hub->showWriteDialog (true, 11, 0, 1, 20);
        return *hub->writeDialog;
    };
    // The panel lives inside the transfer dialog, so the dialog has to be opened first.
    const auto transferPanel = [&]() -> ProgBar& {
        hub->showTransferDialog (true, 2012);
        hub->transferDialog->openTransferPanel (138, 2012);
        return *hub->transferDialog->getTransferPanel();
    };
    // Stands alone, not as a page of the hub, so closeEverything() does not reach it. The Escape
    // row has to close the preset list before the Return row opens it again.
    Edit_Arp arpeggiator (&state);
    arpeggiator.setArea (1000, 700);
    const auto presetList = [&]() -> juce::Component& {
        arpeggiator.openPresetList();
        return *arpeggiator.presetList->grid;
    };
    // Fills the edited multi from the setup bank. The delete rows need more zones than the fewest
    // allowed, so the test stops here if the setup has too few.
    ASSERT_TRUE (state.model.setupBank->copySetupTo (1, *state.model.multiEdit));
    ASSERT_GT (state.model.multiEdit->getZoneCount(), SetupEdit::fewestZones);
    constexpr int duplicateQuestion = 29, deleteQuestion = 27;
    /** The zone question over the multi editor; clicked first, as a user may. */
    const auto zoneQuestion = [&] (int code, bool clicked) -> juce::Component& {
        // The page is opened anew for each question, since the loop closes every page before a
        // row.
        hub->showPage (multiEditorPageId, true, 0, 0, 1);
        hub->multiEditor->askToChangeZones (code);
        auto& box = *hub->multiEditor->messageBox;
        if (clicked)
            box.mouseDown (mouseAt (box, 20.0f, 20.0f));
        return box;
    };
    // With a null text this asks whether the box is gone, and a closed editor counts as gone too.
    // With a text the box must still be there and show exactly that message: Return keeps the box
    // and changes its words, Escape removes it.
    const auto zoneBoxSays = [&] (const char* text) {
        const auto* box = hub->multiEditor != nullptr ? hub->multiEditor->messageBox.get() : nullptr;
        return text == nullptr ? box == nullptr : box != nullptr && box->getMessage() == text;
    };
    const auto question = [&]() -> juce::Component& {
        // Drops the answers of the row before, so that the list compared afterwards holds only
        // what this question got.
        library.answers.clear();
        opener.showQuestion ("Delete Stage 1 ?", "CANCEL", "OK", "", deleteId);
        return *opener.getPanel();
    };
    const Row rows[] = {
        { "value chooser", escape, chooser, [&] { return ! hub->itemChooser->isShown() && box.getValue() == 20; } },
        { "value chooser", enter,
          [&]() -> juce::Component& {
              // The digits go in as the numbers 7 and 3, and Return then makes the value 73. The
              // chooser stays open after that, unlike after Escape.
              auto& list = chooser();
              for (const int digit : { 7, 3 })
                  hub->itemChooser->handleKey (digit);
              return list;
          },
          [&] { return hub->itemChooser->isShown() && box.getValue() == 73; } },
        { "write dialog", escape, [&]() -> juce::Component& { return writeDialog(); },
          [&] { return hub->writeDialog == nullptr; } },
        { "write dialog", enter, [&]() -> juce::Component& { return *writeDialog().destinationList; },
          [&] { return hub->writeDialog != nullptr && hub->writeDialog->phase != WriteSnd::Phase::choosing; } },
        { "write dialog renaming", escape,
          [&]() -> juce::Component& {
              // Escape has to end the renaming only: the dialog stays open, back in its choosing
              // phase.
              auto& dialog = writeDialog();
              dialog.startRename();
              return dialog;
          },
          [&] { return hub->writeDialog != nullptr && ! hub->writeDialog->renaming && hub->writeDialog->phase == WriteSnd::Phase::choosing; } },
        { "write dialog renaming", enter,
          [&]() -> juce::Component& {
              // While renaming, Return is not the dialog's to take: the key comes back untaken,
              // the renaming goes on and no write starts.
              auto& dialog = writeDialog();
              dialog.startRename();
              return dialog;
          },
          [&] { return hub->writeDialog != nullptr && hub->writeDialog->renaming && hub->writeDialog->phase == WriteSnd::Phase::choosing; },
          false },
        { "transfer dialog", escape,
          [&]() -> juce::Component& {
              // Without a transfer panel, Escape closes the dialog itself. In the next row the
              // panel is open, and the same key closes just the panel and leaves the dialog.
              hub->showTransferDialog (true, 2012);
              return *hub->transferDialog;
          },
          [&] { return hub->transferDialog == nullptr; } },
        { "transfer panel", escape, [&]() -> juce::Component& { return transferPanel().focusSink; },
          [&] { return hub->transferDialog != nullptr && hub->transferDialog->getTransferPanel() == nullptr; } },
        { "transfer panel", enter, [&]() -> juce::Component& { return transferPanel().toBox; },
          [&] {
              // Looked up afresh on each poll, with null counting as not done. The start button
              // disappearing is the sign that Return pressed it.
              auto* panel = hub->transferDialog != nullptr ? hub->transferDialog->getTransferPanel() : nullptr;
              return panel != nullptr && ! panel->startButton.isVisible();
          } },
        { "arpeggiator preset list", escape, presetList, [&] { return arpeggiator.presetList == nullptr; } },
        { "arpeggiator preset list", enter, presetList, [&] { return arpeggiator.presetList == nullptr; } },
        { "copy-to-layer dialog", escape,
          [&]() -> juce::Component& {
              hub->openProgramEditorPage (true, 0);
              hub->showLayerCopyDialog (true, 0, 1, false);
              return *hub->layerCopyDialog->list;
          },
          [&] { return hub->layerCopyDialog == nullptr; } },
        { "copy-to-zone dialog", escape,
          [&]() -> juce::Component& {
              // Here the focus is in the list inside the dialog, so Escape may have to climb from
              // it to the dialog.
              hub->showZoneCopyDialog (true, 1);
              return *hub->zoneCopyDialog->list;
          },
          [&] { return hub->zoneCopyDialog == nullptr; } },
        { "copy-to-zone dialog", enter,
          [&]() -> juce::Component& {
              // Return is left untaken here, and the dialog must still be open afterwards.
              hub->showZoneCopyDialog (true, 1);
              return *hub->zoneCopyDialog;
          },
          [&] { return hub->zoneCopyDialog != nullptr && hub->zoneCopyOpen; },
          false },
        // The About panel holds the window: the keys reach it wherever the focus is.
        { "About", escape,
          [&]() -> juce::Component& {
              hub->showPage (aboutPageId, true);
              return *hub->footer->notePlayer;
          },
          [&] { return hub->aboutPanel == nullptr; } },
        { "About", enter,
          [&]() -> juce::Component& {
              hub->showPage (aboutPageId, true);
              return *hub->footer->notePlayer;
          },
          [&] { return hub->aboutPanel == nullptr; } },
        { "zone duplicate question", escape, [&]() -> juce::Component& { return zoneQuestion (duplicateQuestion, false); },
          [&] { return zoneBoxSays (nullptr); } },
        { "zone duplicate question", enter, [&]() -> juce::Component& { return zoneQuestion (duplicateQuestion, true); },
          [&] { return zoneBoxSays ("Duplicating..."); } },
        { "zone delete question", escape, [&]() -> juce::Component& { return zoneQuestion (deleteQuestion, true); },
          [&] { return zoneBoxSays (nullptr); } },
        { "zone delete question", enter, [&]() -> juce::Component& { return zoneQuestion (deleteQuestion, false); },
          [&] { return zoneBoxSays ("Deleting..."); } },
        { "delete confirmation", escape, question,
          [&] { return library.answers == std::vector<std::pair<int, int>> { { deleteId, TextInputCont::cancelId } }; } },
        { "delete confirmation", enter, question,
          [&] { return library.answers == std::vector<std::pair<int, int>> { { deleteId, TextInputCont::okId } }; } },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.dialog) + (row.key == escape ? ", Escape" : ", Return"));
        // The rows share one hub, so each starts by closing what the last one left. The value
        // chooser is not among the things closed here and is hidden separately.
        closeEverything();
        if (hub->itemChooser != nullptr)
            hub->itemChooser->hideChooser();
        auto& focused = row.open();
        // Lets messages queued by the opening arrive before the key does, as they would for a
        // user.
        deliver();
        // Checks who took the key, apart from its effect: a row can expect the key to pass through
        // and the dialog to stay as it was.
        EXPECT_EQ (deliverKey (focused, row.key), row.taken);
        EXPECT_TRUE (runMessageLoopUntil (row.done, 2000));
        // A zone question left waiting goes with its CANCEL, before its wait changes the zones.
        if (hub->multiEditor != nullptr && hub->multiEditor->messageBox != nullptr)
            hub->multiEditor->cancelPressed (hub->multiEditor->messageBox.get(), 0);
    }
    closeEverything();
    // The question panel belongs to the opener and not to the hub, so closeEverything() leaves it
    // open.
    opener.hidePanel();
}
