#pragma once

#include "BackgroundMidiSender.h"
#include "MidiInputPort.h"
#include "MidiOutputPort.h"

#include <memory>

/** The open MIDI input and output devices and everything that is sent on them. */
class MidiPortPair
{
public:
    MidiPortPair();
    ~MidiPortPair();

    /** Stops and releases both devices. */
    void close();

    /** Takes over an opened output and starts its background sender. */
    void attachOutput (std::unique_ptr<MidiOutputPort> port, int index);
    void releaseOutput();
    /** Takes over an opened input and starts it. */
    void attachInput (std::unique_ptr<MidiInputPort> port, int index);
    void releaseInput();

    // Short messages: channel 1-16; nothing when the output is closed or the channel is above 16.
    void sendController (int channel, int controller, int value);
    void sendNoteOn (int channel, int note, int velocity);
    void sendNoteOff (int channel, int note);
    void sendPitchWheel (int channel, int value14);

    /** Hands the whole buffer to the background sender, to be played from now at 1000 samples a second. */
    void sendBuffer (const juce::MidiBuffer& buffer);

    /** A system-exclusive block: up to 256 bytes through the background sender; a longer
        block synchronously in 256-byte pieces, after every message queued before it. */
    void sendSysExData (const juce::MemoryBlock& block);
    void sendSysExData (const juce::uint8* data, size_t size);

    int outputIndex = -1;
    int inputIndex = -1;
    const int thirdIndex = -1;
    bool inputOpen = false;
    bool outputOpen = false;
    const juce::uint8 deviceNumber = 0;

    static constexpr size_t sysExPieceSize = 256;

private:
    void sendShort (int channel, const juce::MidiMessage& message);

    // The sender refers to the output, so it goes first on the way out.
    std::unique_ptr<MidiOutputPort> output;
    std::unique_ptr<BackgroundMidiSender> sender;
    std::unique_ptr<MidiInputPort> input;
    juce::CriticalSection outputLock; // sends come from the message thread and the MIDI input thread
};
