#pragma once

#include "MidiDeviceProvider.h"

#include <memory>
#include <vector>

/** The device seam: the platform's MIDI devices followed by those of any
    registered provider, listed and opened by one index per direction. The devices of
    simulated providers come last, after every real one. */
class MidiDevices
{
public:
    static juce::StringArray getInputNames();
    static juce::StringArray getOutputNames();
    /** The real devices only: the first entries of the lists above. */
    static juce::StringArray getRealInputNames();
    static juce::StringArray getRealOutputNames();
    /** Whether device `index` (0-based) is a simulated provider's. */
    static bool isSimulatedInput (int index);
    static bool isSimulatedOutput (int index);

    /** Opens input device `index` (0-based) with `callback`; null when it cannot be opened. */
    static std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback* callback);
    /** Opens output device `index` (0-based); null when it cannot be opened. */
    static std::unique_ptr<MidiOutputPort> openOutput (int index);

    static void addProvider (std::shared_ptr<MidiDeviceProvider> provider);
    static void removeProvider (const std::shared_ptr<MidiDeviceProvider>& provider);

    /** Tests run without the platform's devices so that a machine's own ports never interfere. */
    static void setPlatformDevicesEnabled (bool enabled);
};
