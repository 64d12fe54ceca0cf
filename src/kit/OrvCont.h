#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
#include "PendingControlEvents.h"
#include <juce_gui_basics/juce_gui_basics.h>
class MidiCntrState;
class OrvCont : public juce::Component, public PendingControlEvents
{
public:
    explicit OrvCont (MidiCntrState* s) : state (s) {}
    void setParameter (int id, const juce::String& l, int mn, int mx, int code) { paramId = id; label = l; minimum = mn; maximum = mx; displayCode = code; value = mn; }
    void setAddress (int k, int g, int c, int p, int a1, int a2, int a3) { addressKind = k; group = g; channel = c; part = p; address1 = a1; address2 = a2; address3 = a3; }
    void setStyle (int s, float x, float y, float w, float h) { style = s; setBounds ((int) x, (int) y, (int) w, (int) h); }
    void applyColours (int) {}
    void setValue (int v) { value = juce::jlimit (minimum, maximum, v); repaint(); }
    void setValueAndNotify (int v, bool post, bool) { setValue (v); if (post) postEvent (ControlEvents::makeValueEvent (17, paramId, group, channel, value)); }
    int getValue() const { return value; }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::darkgrey); }
    MidiCntrState* state; int paramId = 0, minimum = 0, maximum = 0, displayCode = 0, value = 0, style = 0, addressKind = 0, group = 0, channel = 0, part = 0, address1 = 0, address2 = 0, address3 = 0;
    bool hideLabel = true; juce::String label;
};
