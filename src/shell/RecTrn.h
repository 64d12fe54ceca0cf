#pragma once

#include "kit/WynBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The receive and transmit dialog, below the application bar. CLOSE leaves 1111 in
    `resultCode` and broadcasts; the hub then closes the dialog. */
class RecTrn : public juce::Component,
               public wynbutListener,
               public juce::ChangeBroadcaster
{
public:
    explicit RecTrn (MidiCntrState& state);

    /** Remembers the mode (2012 receive, 2013 transmit) and covers (0, 64, width, height). */
    void showPanel (int mode, int width, int height);

    void buttonClicked (WynBut* source, int buttonId) override;
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    int mode = 2012;
    int resultCode = 0;

private:
    juce::OwnedArray<WynBut> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecTrn)
};
