#include "sim/SimObjectMemory.h"
#include "sim/SimObjectWrites.h"
#include "sim/SimProgramEditBuffers.h"
#include "sim/SimulatedMultiBuffer.h"

// The simulated instrument's taking of a write: any message, as the host may send it. A
// name message must store exactly one object, with a 20-byte head of 7-bit codes; anything
// else stores nothing. The first byte cuts the input into a program for the edit buffer of
// channel 0 and the message.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static SimObjectMemory memory;
    if (size == 0)
        return 0;
    const size_t programSize = juce::jmin ((size_t) data[0] * 8, size - 1);
    SimProgramEditBuffers programs;
    if (programSize > 0)
        programs.setProgram (0, juce::MemoryBlock (data + 1, programSize));
    SimulatedMultiBuffer multi;
    const SimObjectWrites::Bytes message (data + 1 + programSize, data + size);

    const bool name = SimObjectWrites::isNameMessage (message);
    const auto line = SimObjectWrites::take (message, programs, multi, memory);
    if (! name && line.isNotEmpty())
        __builtin_trap();
    if (line.isNotEmpty())
    {
        const int type = message[5] == 2 ? 138 : 155;
        const int number = (message[6] & 0x7F) * 128 + (message[7] & 0x7F);
        const auto stored = memory.getObject (type, number);
        if (stored.getSize() < 20)
            __builtin_trap();
        for (size_t i = 0; i < 20; ++i)
            if (static_cast<const juce::uint8*> (stored.getData())[i] > 127)
                __builtin_trap();
    }
    return 0;
}
