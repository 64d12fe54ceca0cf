#include "sim/SimulatedInstrumentState.h"

// Feeds arbitrary messages to the simulated instrument's state: the input is cut into
// messages at every status byte, the way a port would deliver them.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    SimulatedInstrumentState state;
    std::vector<juce::uint8> message;
    for (size_t i = 0; i <= size; ++i)
    {
        if (i == size || (data[i] >= 0x80 && ! message.empty()))
        {
            state.apply (message);
            message.clear();
        }
        if (i < size)
            message.push_back (data[i]);
    }
    state.apply ({});

    for (int channel = -1; channel <= 16; ++channel)
    {
        const int program = state.getProgram (channel);
        if (program < 0 || program > 16383)
            __builtin_trap();
        const int c = state.getControllerValue (channel, 119);
        if (c < -1 || c > 127)
            __builtin_trap();
    }
    const int mode = state.getPlayingMode();
    if (mode < -8192 || mode > 8191)
        __builtin_trap();
    return 0;
}
