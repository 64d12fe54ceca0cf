#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class MidiCntrState;

/** The computer-keyboard note player: a small strip with one line of status text that
    clears itself 750 ms after it was last set. */
class KeyPlayClass : public juce::Component,
                     private juce::Timer
{
public:
    explicit KeyPlayClass (MidiCntrState& state);
    ~KeyPlayClass() override;

    void paint (juce::Graphics& g) override;
    /** Shows the text and (re)starts the 750 ms timer that clears it. */
    void setStatus (const juce::String& text);

    MidiCntrState& state;
    std::array<bool, 128> pressedNotes {};
    int velocity = 100;
    int baseNote = 36;
    juce::String statusText;
    juce::Colour backgroundColour { 0x000A0A0A };
    juce::Colour textColour { 0xFFFFFFFF };

private:
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPlayClass)
};
