#pragma once

#include "AlertSaveFailureReporter.h"
#include "WineRepaintPump.h"
#include "link/PlugLTAudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

class MainComp;

/** The processor's editor in the plug-in form: a MainComp filling it, a tooltip window,
    size limits and a resize corner. */
class PlugLTAudioProcessorEditor : public juce::AudioProcessorEditor,
                                   public juce::ChangeListener
{
public:
    /** `reporter` says what could not be saved; by default an alert over the editor. */
    explicit PlugLTAudioProcessorEditor (PlugLTAudioProcessor& processor, SaveFailureReporter* reporter = nullptr);
    ~PlugLTAudioProcessorEditor() override;

    /** The factory the processor builds its editor with. */
    static juce::AudioProcessorEditor* create (PlugLTAudioProcessor& processor);

    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MainComp* getMainComp() const { return mainComp.get(); }

    /** Says what could not be saved since it was last said (the host is never blocked by a
        failed write: the message waits for the editor). Called soon after the editor opens. */
    void showUnsavedFiles();

private:
    PlugLTAudioProcessor& processor;
    std::unique_ptr<MainComp> mainComp;
    juce::TooltipWindow tooltips;
    juce::ComponentBoundsConstrainer constrainer;
    std::unique_ptr<juce::ResizableCornerComponent> corner;
    AlertSaveFailureReporter alertReporter { this };
    SaveFailureReporter& saveFailureReporter;
    /** A host under Wine paints the editor only with it. */
    std::unique_ptr<WineRepaintPump> wineRepaintPump = WineRepaintPump::startIfUnderWine();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlugLTAudioProcessorEditor)
};
