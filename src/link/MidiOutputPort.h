#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

/** One opened MIDI output device behind the device seam. sendMessageNow blocks
    until the driver has taken the message. */
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
};
