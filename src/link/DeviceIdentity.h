#pragma once

#include <juce_core/juce_core.h>

/** The universal identity exchange: the request the program sends to find the
    instrument, and the naming of whatever device answers it. */
class DeviceIdentity
{
public:
    /** F0 7E 7F 06 01 F7. */
    static const juce::uint8 request[6];

    struct Result
    {
        juce::String name;      // the device's name; the name given when no test matched
        bool connected = false; // the reply comes from the model this program edits
    };

    /** Names the device of one identity reply (byte 0 is F0; bytes beyond the end read as 0).
        The family and member codes are tested in turn, a later match replacing an earlier
        one; when nothing matches, `previousName` stays. */
    static Result identify (const juce::uint8* reply, size_t size, const juce::String& previousName);

    static constexpr const char* unknownDevice = "Connected - Device Unknown";
    /** What the status lines call the simulated instrument, which answers as the instrument. */
    static constexpr const char* simulatedDevice = "VX9 LT SIMULATOR";
};
