/*
 * Forwards each message to the MIDI output it owns; without one the message is dropped.
 */
#include "JuceMidiOutputPort.h"

JuceMidiOutputPort::JuceMidiOutputPort (std::unique_ptr<juce::MidiOutput> device) : output (std::move (device)) {}

void JuceMidiOutputPort::sendMessageNow (const juce::MidiMessage& message)
{
    if (output != nullptr)
        output->sendMessageNow (message);
}
