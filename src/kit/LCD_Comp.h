#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
#include <juce_gui_basics/juce_gui_basics.h>
class LCD_Comp : public juce::Component, public juce::ChangeBroadcaster
{
public:
    LCD_Comp (int s, int w, int h) : style (s), width (s == -1 ? 216 : w), height (s == -1 ? 48 : h) { setSize (width, height); }
    void setPositionAndScale (int x, int y, float s) { homeX = x; homeY = y; scale = s; setBounds (x, y, (int) (width * s), (int) (height * s)); }
    void moveFromHome (int dx, int dy) { setBounds (homeX + dx, homeY + dy, (int) (width * scale), (int) (height * scale)); }
    void setContent (int n, int c, int sc, const juce::String& nm, const juce::String& l2, const juce::String& l3, const juce::String& l4) { number = n; category = c; subCategory = sc; name = nm; line2 = l2; line3 = l3; line4 = l4; repaint(); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); g.setColour (juce::Colours::white); g.drawText (juce::String (number) + " " + name, getLocalBounds(), juce::Justification::centred); }
    int style, width, height, homeX = 0, homeY = 0; float scale = 1; int number = 0, category = 0, subCategory = 0, lineThreeX = 180, resultCode = 0; bool passive = false;
    juce::String name, line2, line3, line4;
};
