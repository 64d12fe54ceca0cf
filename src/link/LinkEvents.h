#pragma once

#include <juce_core/juce_core.h>

/** The two event records that the link queues for the screen. */
namespace LinkEvents
{
/** DeviceEventWord kinds. */
enum DeviceEventKind : juce::uint32
{
    noteOff = 0x80,
    noteOn = 0x90,
    controller = 0xB0,
    programChange = 0xC0,
    pitchBend = 0xE0,
    connected = 0x03,
    offline = 0x04,
    arrangementApplied = 0x0B
};

/** ((kind * 256 + channel) * 256 + first) * 256 + second, unsigned so that kinds
    from 0x80 on do not overflow; `second` is added whole (pitch bend uses bits 0-13). */
inline juce::uint32 makeDeviceEventWord (juce::uint32 kind, juce::uint32 channel, juce::uint32 first, juce::uint32 second)
{
    return ((kind * 256u + channel) * 256u + first) * 256u + second;
}

inline juce::uint32 kindOf (juce::uint32 word) { return word >> 24; }

/** High 32 bits 0x10000 + row, low 32 bits the value's low 16 bits. */
inline juce::uint64 makeControlValuePair (int row, int value)
{
    return ((juce::uint64) (juce::uint32) (0x10000 + row) << 32) | (juce::uint64) ((juce::uint32) value & 0xFFFFu);
}

inline int rowOf (juce::uint64 pair) { return (int) (juce::uint32) (pair >> 32) - 0x10000; }

/** The value of a pair; values above 0x8001 read as negative. */
inline int valueOf (juce::uint64 pair)
{
    const int v = (int) (pair & 0xFFFFu);
    return v > 0x8001 ? v - 0x10000 : v;
}
} // namespace LinkEvents
