#pragma once

#include "PageParking.h"
#include "kit/PendingControlEvents.h"
#include "kit/Vu_Meter.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class PlugLTAudioProcessor;

/** The mixer page (113): the 16 channels side by side, each with its program and a
    note-activity meter. It reports its requests on its pending list. Built hidden with
    the hub and kept; parked off-screen while hidden. */
class ChMixerComp : public juce::Component,
                    public juce::ChangeListener,
                    public PendingControlEvents
{
public:
    explicit ChMixerComp (PlugLTAudioProcessor* processor);
    ~ChMixerComp() override;

    /** Places the page; the channel row and strips are centred in the width. */
    void setPageBounds (int x, int y, int width, int height);
    void showPage();
    void hidePage();
    void restorePage();

    /** Applies a dragged (1) or stepped (7) value to its zone row: shown, then sent. */
    void handleStripEvent (ControlEvent event, bool send);
    /** Shows a row's new value on the strip of the row's channel. */
    void updateRow (int row, int value);
    /** The program of every channel (slot 11 of channels 0 to 15) shown again. */
    void refreshProgramNames();
    void showChannelProgram (int row, int value);

    Vu_Meter* getMeter (int channel) const { return meters[channel]; }
    /** What the channel's button shows: the program number (four digits at least) and name. */
    juce::String getProgramText (int channel) const;

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    PlugLTAudioProcessor& processor;
    bool shown = false;
    int xOffset = 0;
    juce::Rectangle<int> pageBounds;

private:
    PageParking parking { { -4000, 50, 50, 50 } };
    juce::OwnedArray<Vu_Meter> meters;
    std::array<juce::String, 16> programNumbers, programNames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChMixerComp)
};
