#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
#include <juce_gui_basics/juce_gui_basics.h>
class WynLabel : public juce::Component, public juce::ChangeBroadcaster
{
public:
    WynLabel() = default;
    void setup (const juce::String& t, const juce::String& f, float h, int c, int s, int j) { text = t; fontName = f; fontHeight = h; textColour = c; style = s; justification = j; }
    void setStatusColours() { frameMode = 2; }
    void setText (const juce::String& t) { text = t; repaint(); }
    void paint (juce::Graphics& g) override { if (frameMode == 2) g.fillAll (juce::Colours::black); g.setColour (juce::Colour ((juce::uint32) textColour)); g.setFont (fontHeight); g.drawText (text, getLocalBounds(), juce::Justification (justification), false); }
    juce::String text, fontName; float fontHeight = 12; int textColour = -1, style = 0, justification = 1, frameMode = 0;
};
