#pragma once

#include "MidiInputPort.h"
#include "MidiOutputPort.h"

#include <memory>

/** A source of MIDI devices besides the platform's own (the simulated instrument
    registers one). Indexes are local to the provider. */
class MidiDeviceProvider
{
public:
    virtual ~MidiDeviceProvider() = default;
    virtual juce::StringArray getInputNames() const = 0;
    virtual juce::StringArray getOutputNames() const = 0;
    virtual std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback* callback) = 0;
    virtual std::unique_ptr<MidiOutputPort> openOutput (int index) = 0;
    /** True for a stand-in for the instrument: its devices are listed after every real one
        and tried only when no real pair answers. */
    virtual bool isSimulated() const { return false; }
};
