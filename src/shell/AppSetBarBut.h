#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The settings button at the left of the application bar: three bars; a release asks
    for the library manager (code 128). */
class AppSetBarBut : public juce::Component,
                     public juce::ChangeBroadcaster
{
public:
    explicit AppSetBarBut (MidiCntrState& state);

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent&) override;

    MidiCntrState& state;
    int code = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppSetBarBut)
};
