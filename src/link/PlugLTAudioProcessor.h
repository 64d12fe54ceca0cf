#pragma once

#include "MidiCntrState.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** The processor: owns the instrument link. The standalone window creates it;
    in the plug-in form the host does. */
class PlugLTAudioProcessor : public juce::AudioProcessor
{
public:
    PlugLTAudioProcessor();
    ~PlugLTAudioProcessor() override;

    MidiCntrState& getState() { return state; }

    const juce::String getName() const override { return "Orvanne VST"; }
    void prepareToPlay (double, int) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }

    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

private:
    MidiCntrState state;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlugLTAudioProcessor)
};
