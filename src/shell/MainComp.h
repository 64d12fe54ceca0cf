#pragma once

#include "link/PlugLTAudioProcessor.h"
#include "link/stateListener.h"

#include <juce_audio_processors/juce_audio_processors.h>

class HelloWorldWindow;

/** The hub of the user interface: the processor's editor component, the owner of
    every page, and the one place where the link's events reach the screen. */
class MainComp : public juce::AudioProcessorEditor,
                 public stateListener,
                 public juce::AsyncUpdater
{
public:
    explicit MainComp (PlugLTAudioProcessor& processor);
    ~MainComp() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void setWindow (HelloWorldWindow* w) { window = w; }

    void stateChanged() override;
    void handleAsyncUpdate() override;

private:
    PlugLTAudioProcessor& processor;
    MidiCntrState& state;
    HelloWorldWindow* window = nullptr;
    bool built = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
