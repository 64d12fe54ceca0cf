#pragma once
// TEMPORARY SHIM (untracked) until the kit lands.
#include <juce_gui_basics/juce_gui_basics.h>
class WoodSide : public juce::Component
{
public:
    explicit WoodSide (juce::uint8 s) : side (s) { setOpaque (true); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xFF2A2D31)); }
    juce::uint8 side;
};
