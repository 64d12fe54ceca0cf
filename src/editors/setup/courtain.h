#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The dark cover the zone overview lays over a muted zone's row. A press on it only
    broadcasts a change: the overview picks the row. */
class courtain : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    courtain();

    static constexpr juce::uint32 fillColour = 0x99000000;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (courtain)
};
