#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class PlugLTAudioProcessor;

/** The drawbar panel of the organ-mode program editor. It follows the ControlMap rows of
    its channel: the last one that changed is shown with its value text. */
class B3drawers : public juce::Component
{
public:
    explicit B3drawers (PlugLTAudioProcessor& processor);

    /** For a row of the panel's channel: re-reads its name and value text. */
    void parameterChanged (int row, int value);

    void paint (juce::Graphics& g) override;

    PlugLTAudioProcessor& processor;
    int channel = 0;
    juce::String lastChange;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (B3drawers)
};
