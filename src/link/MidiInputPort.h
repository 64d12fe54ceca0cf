#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

/** One opened MIDI input device behind the device seam. Messages go to the
    callback given when the device was opened, on the device's own thread. */
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};
