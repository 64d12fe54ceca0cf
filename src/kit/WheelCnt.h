#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
#include <juce_gui_basics/juce_gui_basics.h>
class WheelCnt : public juce::Component, public juce::ChangeBroadcaster
{
public:
    WheelCnt (int v, bool spring) : value ((float) v), springReturn (spring) { setOpaque (true); }
    void setBoundsF (float x, float y, float w, float h) { setBounds ((int) x, (int) y, (int) w, (int) h); }
    void setValue (int v, bool notify) { v = juce::jlimit (0, 127, v); if ((float) v == value) return; value = (float) v; if (notify) sendChangeMessage(); repaint(); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
    float value;
    bool springReturn;
};
