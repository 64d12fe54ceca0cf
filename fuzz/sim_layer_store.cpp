#include "sim/SimProgramEditBuffers.h"
#include "sim/SimObjectMemory.h"

// The simulated instrument's layer store: a program of any length on every channel, then a
// message of any bytes. The first byte cuts the input into the two; the stored program
// never changes its length.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t programSize = juce::jmin ((size_t) data[0] * 64, size - 1);
    const juce::MemoryBlock program (data + 1, programSize);
    SimProgramEditBuffers buffers;
    for (int channel = 0; channel < 16; ++channel)
        buffers.setProgram (channel, program);

    std::vector<juce::uint8> message (data + 1 + programSize, data + size);
    // Every channel holds a program, so the store never asks for the instrument's memory.
    const auto line = buffers.storeLayer (message, []() -> SimObjectMemory& { __builtin_trap(); });
    for (int channel = 0; channel < 16; ++channel)
        if (buffers.getProgram (channel).getSize() != programSize)
            __builtin_trap();
    if (line.isNotEmpty() && (message.size() != 377 || ! line.startsWith ("layer ")))
        __builtin_trap();
    return 0;
}
