/*
 * Fills seven ints from the input, puts a burst and one separate controller into the same buffer,
 * and traps on an out-of-range value, a malformed message or a wrong count.
 */
#include "link/AddressBurst.h"

#include <cstring>

// Whatever the channel, address and value, a burst never puts an invalid byte on the wire.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    int v[7] = {};
    // Ints a short input doesn't reach stay 0; 4 bytes set only v[0].
    std::memcpy (v, data, std::min (size, sizeof (v)));
    const AddressBurst burst (v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    if (burst.getValue() < AddressBurst::minValue || burst.getValue() > AddressBurst::maxValue)
        __builtin_trap();

    juce::MidiBuffer buffer;
    burst.addTo (buffer);
    AddressBurst::addController (buffer, v[0], v[1], v[2]);
    int count = 0;
    for (const auto meta : buffer)
    {
        const auto* raw = meta.data;
        if (meta.numBytes != 3 || (raw[0] & 0xF0) != 0xB0 || raw[1] > 127 || raw[2] > 127)
            __builtin_trap();
        ++count;
    }
    const bool validChannel = v[0] >= 0 && v[0] <= 15;
    // Counts both calls' messages: channel 15 needs 7 or 8, channel 16 none.
    if (count > 8 || (! validChannel && count != 0) || (validChannel && count < 7))
        __builtin_trap();
    return 0;
}
