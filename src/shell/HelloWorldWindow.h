#pragma once

#include "link/PlugLTAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The one top-level window of the standalone program. */
class HelloWorldWindow : public juce::DocumentWindow
{
public:
    explicit HelloWorldWindow (bool useSimulatedInstrument);
    ~HelloWorldWindow() override;

private:
    std::unique_ptr<PlugLTAudioProcessor> processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelloWorldWindow)
};
