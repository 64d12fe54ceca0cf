#include "MIDI_scan.h"
#include "link/MidiCntrState.h"

MIDI_scan::MIDI_scan (MidiCntrState& s) : state (s)
{
}

void MIDI_scan::startScan()
{
    stepInterval = 200;
    state.instrumentConnected = false;
}

void MIDI_scan::stopScan()
{
    sendChangeMessage();
}

void MIDI_scan::paint (juce::Graphics& g)
{
    if (notConnected)
        state.frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0xFF000000));
}
