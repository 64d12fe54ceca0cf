// The program editor among the hub's pages: what opens over it comes in front, and the
// road from IMPORT LAYER through the copy dialog back to the editor.
#include "editors/program/Prg_Copy.h"
#include "editors/program/ProgramEdit.h"
#include "shell/HubFixture.h"

#include "shell/WriteSnd.h"
#include "support/RecordingMenuShower.h"

#include <gtest/gtest.h>

namespace
{
// JUCE paints later children over earlier ones, so of two children the one with the higher index
// stands in front. A component that is no child of the parent gives -1.
int childIndex (const juce::Component& parent, const juce::Component* child)
{
    return parent.getIndexOfChildComponent (child);
}

/** The first stored program of that many layers, or -1. */
int storedProgramWithLayers (MidiCntrState& state, int layers)
{
    const auto& bank = *state.model.programBank;
    // Numbers run from 1 to 4095, and exists is asked before the layer count is read, so unused
    // numbers are passed over.
    for (int n = 1; n < 4096; ++n)
        if (bank.exists (n) && bank.getLayerCount (n) == layers)
            return n;
    return -1;
}
} // namespace

TEST_F (Hub, PagesOpenedOverTheProgramEditorComeInFrontOfIt)
{
    dismissSplash();
    struct Case
    {
        const char* name;
        // The pointer is fetched after the show call, so a page that is made only when it opens is
        // found too.
        std::function<juce::Component*()> open;
        std::function<void()> close;
    };
    const Case cases[] = {
        { "parameter table",
          [&] {
              hub->showParameterTable (true, 2);
              return (juce::Component*) hub->parameterTable.get();
          },
          [&] { hub->showParameterTable (false, 0); } },
        { "write dialog",
          [&] {
              hub->showWriteDialog (true, 11, 2, state.getChannelProgram (2), 20);
              return (juce::Component*) hub->writeDialog.get();
          },
          [&] { hub->showWriteDialog (false, 0); } },
        { "MIDI setup page",
          [&] {
              hub->showPage (midiSetupPageId, true);
              return (juce::Component*) hub->midiSetup.get();
          },
          [&] { hub->showPage (midiSetupPageId, false); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Opened again in each round, so the page under test is the later arrival whatever the
        // round before left behind.
        hub->openProgramEditorPage (true, 2);
        ASSERT_TRUE (hub->programEditorOpen);
        auto* page = c.open();
        ASSERT_NE (page, nullptr);
        EXPECT_TRUE (page->isVisible());
        EXPECT_TRUE (hub->programEditor->isVisible()) << "it opens over the editor";
        EXPECT_GT (childIndex (*hub, page), childIndex (*hub, hub->programEditor.get()));
        c.close();
        deliver();
    }
}

TEST_F (HubOnSimulator, ImportLayerRoadEndsInTheEditorShowingTheCopy)
{
    auto& s = state();
    const int source = storedProgramWithLayers (s, 3);
    ASSERT_GT (source, 0);
    int target = -1;
    // The target needs two layers because layer 1, counted from zero, is the one to be replaced,
    // and it must differ from the source or the copy could prove nothing.
    for (int n = 1; n < 4096 && target < 0; ++n)
        if (s.model.programBank->exists (n) && s.model.programBank->getLayerCount (n) >= 2 && ! s.model.programBank->bank.copyEntry (n).isEmpty()
            && n != source)
        {
            // A program whose mode byte is 'x' belongs to the organ window, which has no IMPORT
            // LAYER button. The size is tested before the byte is read, and an entry too short to
            // hold it counts as normal.
            const auto bytes = s.model.programBank->bank.copyEntry (n);
            if (bytes.getSize() <= (size_t) ProgramLayout::organModeByte || bytes[(size_t) ProgramLayout::organModeByte] != 'x')
                target = n;
        }
    ASSERT_GT (target, 0);
    hub->setChannelProgram (0, target, true);
    hub->openProgramEditorPage (true, 0);
    ASSERT_TRUE (hub->programEditorOpen);
    auto& editor = *hub->programEditor;
    // The answer to the opening request must have replaced layer 1 before the import starts, or it
    // could land later and overwrite the copy.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return s.model.programEdit[0]->getLayerReplacementCount (1) > 0; }, 5000));

    RecordingMenuShower menus;
    // Menu items count from 1 and layers from 0, so the answer 2 becomes targetLayer 1 below.
    menus.answer = 2;
    editor.setMenuShower (&menus);
    ASSERT_TRUE (pressChildButton (editor, "IMPORT LAYER"));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return hub->layerCopyOpen; }, 2000));
    auto* dialog = hub->layerCopyDialog.get();
    ASSERT_NE (dialog, nullptr);
    EXPECT_FALSE (editor.isVisible());
    EXPECT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->targetLayer, 1);
    EXPECT_EQ (dialog->channel, 0);
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (16, 0, hub->getWidth() - 32, 768));

    dialog->list->selectById (source, true);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return dialog->sourceProgram == source; }, 2000));
    // The source has exactly three layers, so layer 2 is its last. These bytes are what both the
    // instrument and the link must hold in the end.
    const auto copied = s.model.programBank->bank.copyEntryRange (source, ProgramLayout::layerOffset (2), ProgramLayout::layerSize);
    // Reads layer 1 of channel 0 as the instrument holds it now. The buffer must reach the start
    // of layer 2 before layer 1 is cut out of it; a shorter one gives an empty block, and the wait
    // goes on.
    auto simLayer = [&] {
        return sim->getProgramEditBuffers().getProgram (0).getSize() >= (size_t) ProgramLayout::layerOffset (2)
                   ? juce::MemoryBlock (static_cast<const char*> (sim->getProgramEditBuffers().getProgram (0).getData()) + ProgramLayout::layerOffset (1),
                                        (size_t) ProgramLayout::layerSize)
                   : juce::MemoryBlock();
    };
    // Turning the wheel over row 2 of the source's list is what sets off the copy of that layer.
    turnMouseWheel (dialog->layerList->rows[2]->box (ButtonLayerSm::level), -1.0f);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return simLayer() == copied; }, 5000)) << "the instrument stored the copy";
    // The name is taken now because CLOSE deletes the dialog together with its rows.
    const auto copiedName = dialog->layerList->rows[2]->getName();

    // Counted before CLOSE, so that the wait further down can tell a fresh answer from the earlier
    // one.
    const int answersBefore = s.model.programEdit[0]->getLayerReplacementCount (0);
    // Turns null when the component is deleted; the plain dialog pointer must not be used after
    // that.
    juce::Component::SafePointer<juce::Component> alive (dialog);
    ASSERT_TRUE (pressChildButton (*dialog, "CLOSE"));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return alive == nullptr; }, 2000)) << "deleted after its callback";
    EXPECT_FALSE (hub->layerCopyOpen);
    EXPECT_TRUE (hub->programEditorOpen);
    EXPECT_TRUE (editor.isVisible());
    ASSERT_TRUE (runMessageLoopUntil ([&] { return s.model.programEdit[0]->getLayerReplacementCount (0) > answersBefore; }, 5000))
        << "the editor asked again and the instrument answered";
    // The row is refreshed through the message loop after the data has come, hence another wait
    // and not a direct comparison.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return editor.layerList->rows[1]->getName() == copiedName; }, 2000));
    EXPECT_EQ (s.model.programEdit[0]->getLayerData (1), copied);
}
