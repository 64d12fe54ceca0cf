#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** An opaque filled panel, the backing of the value chooser's column. */
class ContainerClass : public juce::Component
{
public:
    ContainerClass();

    /** Bounds (x, 14, width, 730). */
    void place (int x, int width);

    static constexpr juce::uint32 fillColour = 0xFF222222;

    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContainerClass)
};
