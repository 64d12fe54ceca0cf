/*
 * Creates the plug-in's editor directly on a processor, with no host window, and checks its size
 * limits, its layout and what outlives it. State that has to survive an editor lives outside it:
 * the size in the processor, and the note of a failed save in UnsavedFiles until an editor reports
 * it. Both tests therefore close one editor and open a second on the same processor.
 */
#include "shell/MainComp.h"
#include "shell/PlugLTAudioProcessorEditor.h"
#include "link/ProgramFolder.h"
#include "link/UnsavedFiles.h"
#include "support/MessageLoop.h"
#include "support/RecordingSaveFailureReporter.h"

#include <gtest/gtest.h>

TEST (PlugLTAudioProcessorEditor, HoldsAMainCompWithinItsLimits)
{
    PlugLTAudioProcessor processor;
    PlugLTAudioProcessor::setEditorFactory (&PlugLTAudioProcessorEditor::create);
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    // The factory is static and would otherwise stay set for whichever test runs next.
    PlugLTAudioProcessor::setEditorFactory (nullptr);
    auto* plugEditor = dynamic_cast<PlugLTAudioProcessorEditor*> (editor.get());
    ASSERT_NE (plugEditor, nullptr);

    EXPECT_EQ (editor->getWidth(), 1028);
    EXPECT_EQ (editor->getHeight(), 730);
    ASSERT_NE (plugEditor->getMainComp(), nullptr);
    EXPECT_EQ (plugEditor->getMainComp()->getBounds(), editor->getLocalBounds());

    auto* constrainer = editor->getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 452);
    EXPECT_EQ (constrainer->getMaximumWidth(), 1233);
    EXPECT_EQ (constrainer->getMinimumHeight(), 150);
    EXPECT_EQ (constrainer->getMaximumHeight(), 1092);

    // A resize is kept by the processor for the next editor; the corner follows it.
    editor->setSize (900, 600);
    EXPECT_EQ (processor.editorWidth, 900);
    EXPECT_EQ (processor.editorHeight, 600);
    EXPECT_EQ (plugEditor->getMainComp()->getBounds(), juce::Rectangle<int> (0, 0, 900, 600));
    bool cornerPlaced = false;
    // Looks the corner up by type among the children. At 900 by 600 its 16 pixel square belongs at
    // 900 - 16 = 884 and 600 - 16 = 584.
    for (auto* child : editor->getChildren())
        if (dynamic_cast<juce::ResizableCornerComponent*> (child) != nullptr)
            cornerPlaced = child->getBounds() == juce::Rectangle<int> (884, 584, 16, 16);
    EXPECT_TRUE (cornerPlaced);

    // The first editor is gone before the second is built, so the width of 900 can only come from
    // the processor.
    editor.reset();
    PlugLTAudioProcessorEditor again (processor);
    EXPECT_EQ (again.getWidth(), 900);
}

// In the plug-in form a failed write never blocks the host: the message waits for the editor.
TEST (PlugLTAudioProcessorEditor, SaysOnceWhenItOpensWhatCouldNotBeSaved)
{
    PlugLTAudioProcessor processor;
    // Discards anything noted by earlier tests, so that exactly one failure is waiting.
    UnsavedFiles::takeMessage();
    UnsavedFiles::note (ProgramFolder::getSettingsFile());
    RecordingSaveFailureReporter reporter;
    {
        PlugLTAudioProcessorEditor editor (processor, &reporter);
        // The report arrives through the message loop and not from the constructor's caller, so
        // the test has to keep the loop running while the editor is open.
        EXPECT_TRUE (runMessageLoopUntil ([&] { return reporter.messages.size() == 1; }, 2000));
    }
    ASSERT_EQ (reporter.messages.size(), 1);
    EXPECT_TRUE (reporter.messages[0].contains ("the settings (orvaipvx9lt.dat)")) << reporter.messages[0];
    {
        PlugLTAudioProcessorEditor again (processor, &reporter);
        // Leaves a repeated message 100 ms to turn up before the count is checked again.
        runMessageLoopFor (100);
    }
    EXPECT_EQ (reporter.messages.size(), 1) << "said once";
}
