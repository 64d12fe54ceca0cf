#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The device scan that the About panel runs when the instrument does not answer: every
    real input device (none first) with every real output device (none first), one pair
    every `stepInterval` ms, each with an identity request, until the instrument answers;
    after them the simulated instrument's pair, when it is listed. It broadcasts when it
    stops; a press on it stops it. When every pair has failed it shows what to check. */
class MIDI_scan : public juce::Component,
                  public juce::ChangeBroadcaster,
                  public juce::Timer
{
public:
    explicit MIDI_scan (MidiCntrState& state);
    ~MIDI_scan() override;

    /** Takes the device names once, clears the connection and makes the first step. */
    void startScan();
    /** Selects the next device of one direction and sends the identity request; past the
        last input the simulator's pair is tried once, then the scan ends. */
    void tryNextPair();
    void timerCallback() override;
    /** Stops the steps and broadcasts. */
    void stopScan();

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override { stopScan(); }

    MidiCntrState& state;
    int stepInterval = 200;
    bool stepInput = true;
    bool notConnected = false;
    juce::StringArray inputNames, outputNames;
    int inputCount = 0, outputCount = 0;
    /** The next device number to try (device n - 1; 0 is none). */
    int inputCursor = 0, outputCursor = 0;
    juce::Rectangle<int> failBounds { 214, 79, 600, 100 };
    juce::HyperlinkButton hostLink;
    /** Set once the simulator's pair has been tried. */
    bool simulatorTried = false;

private:
    /** Past the last real pair: selects the simulator's pair and asks it, once; false when
        there is none or it was tried. */
    bool trySimulatorPair();
    /** The instrument answered: its ports stay open and are remembered for the next start. */
    void finishConnected();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_scan)
};
