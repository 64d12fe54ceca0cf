#pragma once

#include <juce_core/juce_core.h>

#include <vector>

class SimObjectMemory;
class SimProgramEditBuffers;
class SimulatedMultiBuffer;

/** How the simulated instrument takes a write: a name message (an object message with
    operation 0x11) for a program (command 2) stores the program in that channel's edit
    buffer under the number, one for a multi (command 11) the multi edit buffer's setup;
    either way under the message's 16-character name, blank padded to the 20-byte head.
    A buffer that nothing has filled yet holds object 1, as after the instrument's start. */
class SimObjectWrites
{
public:
    using Bytes = std::vector<juce::uint8>;

    static constexpr size_t nameMessageSize = 31;
    static constexpr juce::uint8 nameOperation = 0x11;

    /** F0 07 46 03 dd, command, number high, number low, p1, p2, p3, 0x11, 16 name codes, 0, 0, F7. */
    static bool isNameMessage (const Bytes& message);

    /** Stores what the message writes; returns the record line "write <type> <number> <name>",
        or nothing when the message writes nothing. */
    static juce::String take (const Bytes& message, const SimProgramEditBuffers& programs,
                              const SimulatedMultiBuffer& multi, SimObjectMemory& memory);
};
