#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A decorative band of the keyboard drawer: kind 1 the header band (the drawer's grip),
    kind 2 the side panel beside the keys. */
class i_Image : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    enum Kind { headerBand = 1, sidePanel = 2 };

    explicit i_Image (int kind);

    void paint (juce::Graphics& g) override;

    static constexpr juce::uint32 sidePanelFill = 0xFF17191C;
    static constexpr float sidePanelOpacity = 0.78f;

    const int kind;

private:
    juce::Image image;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Image)
};
