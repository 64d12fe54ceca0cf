#include "sim/SimCommandFile.h"
#include "sim/SimProgramBursts.h"

// The simulated instrument's two new readers: command lines of any text, and address
// bursts of any address and value applied to a program of any length. The first byte
// cuts the input into a program and a run of five-byte addresses with their values.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto* text = reinterpret_cast<const char*> (data);
    for (size_t start = 0, i = 0; i <= size; ++i)
        if (i == size || text[i] == '\n')
        {
            if (auto command = SimCommandFile::parseLineBytes (text + start, i - start); command && command->kind == SimCommandFile::Command::send)
                if (command->message.getRawDataSize() > 3 || command->message.getChannel() < 1 || command->message.getChannel() > 16)
                    __builtin_trap();
            start = i + 1;
        }

    if (size == 0)
        return 0;
    const size_t programSize = juce::jmin ((size_t) data[0] * 64, size - 1);
    juce::MemoryBlock program (data + 1, programSize);
    const auto before = program.getSize();
    for (size_t i = 1 + programSize; i + 7 <= size; i += 7)
    {
        const SimProgramBursts::Address address { data[i] % 4, data[i + 1] % 40, data[i + 2] % 16, data[i + 3] % 4, data[i + 4] % 32 };
        const int value = (int) (juce::int16) (data[i + 5] << 8 | data[i + 6]);
        SimProgramBursts::apply (data[i] >> 4, address, value, program);
        if (program.getSize() != before)
            __builtin_trap();
    }
    return 0;
}
