/*
 * Hosts the main component in the plug-in window and keeps the window's size in the processor, so
 * that a reopened editor starts at the size it last had. Construction builds the children, then
 * applies the stored size, and resized lays them out and writes the size back.
 */
#include "PlugLTAudioProcessorEditor.h"
#include "MainComp.h"
#include "link/UnsavedFiles.h"

juce::AudioProcessorEditor* PlugLTAudioProcessorEditor::create (PlugLTAudioProcessor& p)
{
    return new PlugLTAudioProcessorEditor (p);
}

PlugLTAudioProcessorEditor::PlugLTAudioProcessorEditor (PlugLTAudioProcessor& p, SaveFailureReporter* reporter)
    : juce::AudioProcessorEditor (p), processor (p), tooltips (this),
      saveFailureReporter (reporter != nullptr ? *reporter : alertReporter)
{
    mainComp = std::make_unique<MainComp> (p);
    addAndMakeVisible (*mainComp);

    constrainer.setSizeLimits (452, 150, 1233, 1092);
    corner = std::make_unique<juce::ResizableCornerComponent> (this, &constrainer);
    addAndMakeVisible (*corner);
    setConstrainer (&constrainer);

    // The children must exist by now, because setSize leads to resized, which skips those that are
    // still null.
    setSize (processor.editorWidth, processor.editorHeight);
    processor.addChangeListener (this);

    // Once the host has put the editor on screen.
    juce::MessageManager::callAsync ([editor = juce::Component::SafePointer<PlugLTAudioProcessorEditor> (this)] {
        // The call is queued, so the editor may be gone when it runs; the SafePointer is then
        // null.
        if (editor != nullptr)
            editor->showUnsavedFiles();
    });
}

void PlugLTAudioProcessorEditor::showUnsavedFiles()
{
    UnsavedFiles::report (saveFailureReporter, {});
}

PlugLTAudioProcessorEditor::~PlugLTAudioProcessorEditor()
{
    processor.removeChangeListener (this);
    corner.reset();
    mainComp.reset();
}

void PlugLTAudioProcessorEditor::resized()
{
    if (mainComp != nullptr)
        mainComp->setBounds (getLocalBounds());
    if (corner != nullptr)
        corner->setBounds (getWidth() - 16, getHeight() - 16, 16, 16);
    processor.editorWidth = getWidth();
    processor.editorHeight = getHeight();
}
