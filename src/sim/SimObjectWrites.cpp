/*
 * Turns a name message into a stored object. `take` copies the edit buffer concerned, writes the
 * message's name over the head of that copy and stores it under the message's number, so the edit
 * buffer keeps its old name.
 */
#include "SimObjectWrites.h"
#include "SimObjectMemory.h"
#include "SimProgramEditBuffers.h"
#include "SimulatedMultiBuffer.h"

namespace
{
constexpr int writtenProgramCommand = 2, writtenMultiCommand = 11;
constexpr size_t writeNameStart = 12, writeNameCodes = 16, writeNameHead = 20;
}

bool SimObjectWrites::isNameMessage (const Bytes& m)
{
    // The exact size is tested first, which makes the fixed indexes here and in `take` valid.
    if (m.size() != nameMessageSize || m[0] != 0xF0 || m[1] != 0x07 || m[2] != 0x46 || m[3] != 0x03 || m.back() != 0xF7)
        return false;
    return (m[5] == writtenProgramCommand || m[5] == writtenMultiCommand) && m[11] == nameOperation;
}

juce::String SimObjectWrites::take (const Bytes& m, const SimProgramEditBuffers& programs, const SimulatedMultiBuffer& multi,
                                    SimObjectMemory& memory)
{
    if (! isNameMessage (m))
        return {};
    // Two 7-bit halves: high 1 and low 5 give number 133. Number 0 is refused below, and the
    // channel is checked for programs only.
    const int number = (m[6] & 0x7F) * 128 + (m[7] & 0x7F);
    const bool program = m[5] == writtenProgramCommand;
    const int channel = m[8];
    if (number < 1 || (program && channel > 15))
        return {};
    const int type = program ? 138 : 155;
    auto object = program ? programs.getProgram (channel) : multi.getSetup();
    if (object.isEmpty())
        object = memory.getObject (type, 1);
    if (object.getSize() < writeNameHead)
        return {};

    juce::String name;
    auto* head = static_cast<juce::uint8*> (object.getData());
    // Codes 0-15 come from the message, bytes 16-19 become blanks; the rest of the object is
    // untouched.
    for (size_t i = 0; i < writeNameHead; ++i)
    {
        head[i] = i < writeNameCodes ? (juce::uint8) (m[writeNameStart + i] & 0x7F) : (juce::uint8) ' ';
        if (i < writeNameCodes)
            name += (juce::juce_wchar) head[i];
    }
    memory.store (type, number, object);
    return "write " + juce::String (type) + " " + juce::String (number) + " " + name.trimEnd();
}
