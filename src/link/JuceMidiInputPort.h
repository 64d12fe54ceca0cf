#pragma once

#include "MidiInputPort.h"

/** A platform MIDI input opened through the framework. */
class JuceMidiInputPort : public MidiInputPort
{
public:
    explicit JuceMidiInputPort (std::unique_ptr<juce::MidiInput> device);
    ~JuceMidiInputPort() override;
    void start() override;
    void stop() override;

private:
    std::unique_ptr<juce::MidiInput> input;
};
