#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
#include "OrvCont.h"
class i_Control : public juce::Component, public juce::ChangeListener
{
public:
    explicit i_Control (MidiCntrState* s) : state (s) {}
    void showForBox (int w, int h, OrvCont* b) { setBounds (0, 0, w, h); shown = true; setVisible (true); box = b; }
    void hideChooser() { setBounds (-500, -500, 50, 50); shown = false; setVisible (false); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    MidiCntrState* state; OrvCont* box = nullptr; bool shown = false;
};
