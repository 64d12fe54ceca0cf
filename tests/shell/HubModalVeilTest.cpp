// A dialog that holds the window: the veil behind it covers the whole hub at every size, and
// a press anywhere outside the dialog reaches nothing under it. The dialogs that belong to
// the MIDI page stand with its panel at every size.
#include "HubFixture.h"

#include "editors/program/Prg_Copy.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Stp_Copy.h"
#include "kit/Message_Box.h"
#include "kit/OrvCont.h"
#include "kit/WinMovCan.h"
#include "kit/i_Control.h"
#include "link/ProgBar.h"
#include "shell/AboutPanel.h"
#include "shell/AppBar.h"
#include "shell/MIDI_Setup.h"
#include "shell/ModalVeil.h"
#include "shell/RecTrn.h"
#include "shell/WriteSnd.h"
#include "support/RecordingMenuShower.h"

namespace
{
/** The hub inside the window's border at 1024 x 768 and 1280 x 1024, and at full screen on a
    1920 x 1200 display. */
const juce::Point<int> hubSizes[] = { { 1016, 760 }, { 1272, 1016 }, { 1918, 1198 } };

juce::String sizeText (juce::Point<int> size)
{
    return juce::String (size.x) + " x " + juce::String (size.y);
}
} // namespace

TEST_F (Hub, ADialogThatHoldsTheWindowStandsBeforeAVeilOverAllOfItAtEverySize)
{
    dismissSplash();
    hub->setVisible (true);
    OrvCont box { &state };
    box.setParameter (5, "Cutoff", 0, 127, 0);
    box.setStyle (OrvCont::field, 0, 0, 120, 40);
    box.setValue (20);

    struct Row
    {
        const char* dialog;
        /** Opens the page under the dialog, then the dialog; returns the dialog. */
        std::function<juce::Component*()> open;
        /** Whether the multi editor stays open under the dialog. */
        bool overMultiEditor;
    };
    const auto multiEditor = [&] { hub->showPage (multiEditorPageId, true, 0, 0, 1); };
    const Row rows[] = {
        { "About",
          [&] {
              multiEditor();
              hub->showPage (aboutPageId, true);
              return static_cast<juce::Component*> (hub->aboutPanel.get());
          },
          true },
        { "write dialog",
          [&] {
              multiEditor();
              hub->showWriteDialog (true, 114, 0, 1, 20);
              return static_cast<juce::Component*> (hub->writeDialog.get());
          },
          true },
        { "value chooser",
          [&] {
              multiEditor();
              hub->showItemChooser (&box);
              return static_cast<juce::Component*> (hub->itemChooser.get());
          },
          true },
        { "copy-to-zone dialog",
          [&] {
              multiEditor();
              hub->showZoneCopyDialog (true, 1);
              return static_cast<juce::Component*> (hub->zoneCopyDialog.get());
          },
          false },
        { "copy-to-layer dialog",
          [&] {
              hub->openProgramEditorPage (true, 0);
              hub->showLayerCopyDialog (true, 0, 1, false);
              return static_cast<juce::Component*> (hub->layerCopyDialog.get());
          },
          false },
    };
    for (const auto& row : rows)
        for (const auto size : hubSizes)
            // Opened at that size, and opened at the smallest before the window grows to it.
            for (const bool grownAfter : { false, true })
            {
                SCOPED_TRACE (juce::String (row.dialog) + " at " + sizeText (size) + (grownAfter ? ", grown while open" : ""));
                hub->setSize (grownAfter ? hubSizes[0].x : size.x, grownAfter ? hubSizes[0].y : size.y);
                auto* dialog = row.open();
                ASSERT_NE (dialog, nullptr);
                hub->setSize (size.x, size.y);
                deliver();

                const auto& veil = *hub->veil;
                EXPECT_TRUE (veil.isVisible());
                EXPECT_EQ (veil.getBounds(), hub->getLocalBounds());
                EXPECT_EQ (veil.getDialog(), dialog);
                EXPECT_EQ (hub->getIndexOfChildComponent (&veil) + 1, hub->getIndexOfChildComponent (dialog))
                    << "right behind the dialog";

                // The bar's first tab, the left edge, the footer's note player and the multi
                // editor's CLOSE at the bottom right: each reaches the dialog or the veil.
                const juce::Point<int> under[] = { { 100, 34 }, { 6, size.y / 2 }, { 500, size.y - 10 }, { size.x - 53, size.y - 28 } };
                for (const auto p : under)
                {
                    auto* target = hub->getComponentAt (p);
                    EXPECT_TRUE (target == &veil || target == dialog || dialog->isParentOf (target))
                        << "(" << p.x << ", " << p.y << ") reaches " << (target != nullptr ? target->getName() : "nothing");
                }
                // A click where the multi editor's CLOSE stands closes nothing and sends nothing
                // (but the About panel, which any click on it closes).
                auto* target = hub->getComponentAt (under[3]);
                ASSERT_NE (target, nullptr);
                if (dialog == hub->aboutPanel.get() && target == dialog)
                    target = nullptr;
                const auto sent = sentBy ([&] {
                    if (target == nullptr)
                        return;
                    const auto local = target->getLocalPoint (hub.get(), under[3]).toFloat();
                    target->mouseDown (mouseAt (*target, local.x, local.y));
                    target->mouseUp (mouseAt (*target, local.x, local.y));
                    deliver();
                });
                EXPECT_TRUE (sent.empty());
                EXPECT_TRUE (dialog->isVisible()) << "the dialog is still open";
                if (row.overMultiEditor)
                {
                    EXPECT_TRUE (hub->multiEditorOpen && hub->multiEditor->isOpen()) << "the editor behind the dialog is still open";
                }

                closeEverything();
                if (hub->itemChooser != nullptr)
                    hub->itemChooser->hideChooser();
                deliver();
                EXPECT_FALSE (hub->veil->isVisible()) << "the veil goes with the dialog";
            }
    hub->setSize (1024, 768);
}

TEST_F (Hub, TheTransferPanelHoldsTheWindowAndStandsWithTheMidiPageAtEverySize)
{
    dismissSplash();
    const auto& caption = *hub->appBar->captionButtons;
    for (const auto size : hubSizes)
    {
        SCOPED_TRACE (sizeText (size));
        hub->setSize (size.x, size.y);
        hub->showPage (midiSetupPageId, true);
        deliver();
        const int shift = MIDI_Setup::panelShift (hub->midiSetup->getWidth());
        // The port panel (214, 120, 600 wide) stands as on the narrowest window, and in the
        // middle of the page on a wider one.
        if (size.x <= MIDI_Setup::centredInWidth)
            EXPECT_EQ (shift, 0);
        else
            EXPECT_NEAR (214 + shift + 300, 16 + (size.x - 32) / 2, 1);
        EXPECT_EQ (hub->midiSetup->statusLabel->getX(), 214 + shift);
        EXPECT_EQ (hub->midiSetup->receiveButton.getX(), 234 + shift);
        // A press on the output box where it is drawn opens its list; one beside the panel none.
        RecordingMenuShower menus;
        hub->midiSetup->setMenuShower (&menus);
        hub->midiSetup->setDeviceLists ({ "In" }, { "Out" });
        hub->midiSetup->mouseDown (mouseAt (*hub->midiSetup, (float) (500 + shift), 330.0f));
        hub->midiSetup->mouseDown (mouseAt (*hub->midiSetup, (float) (224 + shift), 330.0f));
        ASSERT_EQ (menus.shown.size(), 1u);
        EXPECT_EQ (menus.shown[0].back().second, "Out");
        hub->midiSetup->setMenuShower (nullptr);

        // RECEIVE DATA: the transfer dialog at the smallest size, then grown to this one.
        hub->showPage (midiSetupPageId, false);
        hub->setSize (hubSizes[0].x, hubSizes[0].y);
        hub->showTransferDialog (true, 2012);
        auto& dialog = *hub->transferDialog;
        dialog.openTransferPanel (138, 2012);
        hub->setSize (size.x, size.y);
        deliver();
        auto& panel = *dialog.getTransferPanel();
        EXPECT_EQ (dialog.getBounds(), juce::Rectangle<int> (0, 64, size.x, size.y)) << "below the bar, the rest of the window";
        EXPECT_EQ (panel.getBounds(), dialog.getLocalBounds());
        // Its buttons and the panel's controls stand with the MIDI page's panel.
        EXPECT_EQ (dialog.getButton (2).getX(), 120 + shift) << "Programs";
        EXPECT_EQ (panel.track.getX(), 400 + shift);
        EXPECT_EQ (panel.startButton.getX(), 690 + shift);
        EXPECT_LT (panel.focusSink.getRight(), 0) << "the focus holder stays off-screen";

        // The panel holds the window: the bar's caption buttons, quit included, take nothing.
        EXPECT_TRUE (caption.isCurrentlyBlockedByAnotherModalComponent());
        EXPECT_TRUE (hub->appBar->isCurrentlyBlockedByAnotherModalComponent());
        dialog.closeTransferPanel();
        EXPECT_FALSE (caption.isCurrentlyBlockedByAnotherModalComponent()) << "free again once the panel closed";
        closeEverything();
    }
    hub->setSize (1024, 768);
}

TEST_F (Hub, TheZoneQuestionCoversTheMultiEditorAsItGrows)
{
    dismissSplash();
    hub->setVisible (true);
    ASSERT_TRUE (state.model.setupBank->copySetupTo (1, *state.model.multiEdit));
    for (const auto size : hubSizes)
    {
        SCOPED_TRACE (sizeText (size));
        hub->setSize (hubSizes[0].x, hubSizes[0].y);
        hub->showPage (multiEditorPageId, true, 0, 0, 1);
        auto& editor = *hub->multiEditor;
        editor.askToChangeZones (29);
        ASSERT_NE (editor.messageBox, nullptr);
        hub->setSize (size.x, size.y);
        deliver();
        auto& question = *editor.messageBox;
        EXPECT_EQ (question.getBounds(), editor.getLocalBounds());
        EXPECT_EQ (question.getOkButton().getBounds(), Message_Box::okButtonArea (question.getWidth(), question.getHeight()));
        // The editor's CLOSE, at its bottom right, lies under the question.
        auto* target = hub->getComponentAt (juce::Point<int> (size.x - 53, size.y - 28));
        EXPECT_TRUE (target == &question || question.isParentOf (target));
        editor.cancelPressed (&question, 29);
        closeEverything();
    }
    hub->setSize (1024, 768);
}
