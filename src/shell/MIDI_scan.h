#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The device scan that the About panel runs when the instrument does not answer. It
    broadcasts when it stops; a press on it stops it. */
class MIDI_scan : public juce::Component,
                  public juce::ChangeBroadcaster
{
public:
    explicit MIDI_scan (MidiCntrState& state);

    void startScan();
    void stopScan();

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override { stopScan(); }

    MidiCntrState& state;
    int stepInterval = 200;
    bool notConnected = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_scan)
};
