#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One of the main window's two side panels: the 22 x 768 cheek picture stretched over
    the panel. */
class WoodSide : public juce::Component
{
public:
    /** side: which side of the window (it does not change the picture). */
    explicit WoodSide (juce::uint8 side);

    juce::uint8 getSide() const { return side; }

    void paint (juce::Graphics& g) override;

    /** Stretches the picture for a panel of that size ahead of its first paint at it. */
    void prepare (int width, int height);

private:
    juce::uint8 side;
    juce::Image panel;
    /** The panel stretched to the last size painted, so that a repaint is a plain copy. */
    juce::Image stretched;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WoodSide)
};
