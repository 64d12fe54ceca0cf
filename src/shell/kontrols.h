#pragma once

#include "PageParking.h"
#include "kit/PendingControlEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

class PlugLTAudioProcessor;

/** The controllers page (111): plays MIDI controllers on one chosen channel and shows
    what every channel's controllers are doing. Kept once built; parked while hidden. */
class kontrols : public juce::Component,
                 public juce::ChangeListener,
                 public PendingControlEvents
{
public:
    explicit kontrols (PlugLTAudioProcessor* processor);

    /** Centres the 950-pixel-wide content in the width (offset negative when narrower). */
    void setPageBounds (int x, int y, int width, int height);
    void showPage();
    void hidePage();
    void restorePage();
    /** Makes channel c (0-15) the chosen one. */
    void selectChannel (int c);
    /** Every channel's controller rows shown again from the table. */
    void refreshAll();

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    PlugLTAudioProcessor& processor;
    int channel = 0;
    int xOffset = 0, yOffset = 20;

private:
    PageParking parking { { -2000, -2000, 50, 50 } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (kontrols)
};
