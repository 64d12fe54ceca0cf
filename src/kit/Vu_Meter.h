#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
#include <juce_gui_basics/juce_gui_basics.h>
class Vu_Meter : public juce::Component, public juce::Timer
{
public:
    Vu_Meter() { setOpaque (true); }
    void setDefaultBounds() { setBounds (8, 392, 5, 109); setVisible (true); }
    void setLevel (int l) { if (l < level) return; level = l; repaint(); startTimer (60); }
    void timerCallback() override { level -= 8; if (level < 5) { level = 0; stopTimer(); } repaint(); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    int level = 0;
};
