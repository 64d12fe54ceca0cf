#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <vector>

class SimObjectMemory;

/** The simulated instrument's 16 program edit buffers. A program select on a channel
    copies that program from the instrument's memory into the channel's buffer; a
    request for a channel's edit buffer (object message command 2, part 0) is answered
    part by part from that copy, as the instrument sends a program:

      part 0              the first 157 bytes of the common data
      part 1, sub-part l  layer l (318 bytes), for each layer of the program
      part 2              the remaining 92 bytes of the common data
      part 4              the virtual-parameter entry list
      part 5              the virtual-parameter assignment list
      part 6              the channel's arpeggiator block (SimArpBlocks): factory preset 1
                          after a select, until a burst or a preset pick changes it

    every part a data message (operation 1) with the data packed 7 in 8. A channel that
    has seen no select holds program 1, as after the instrument's start. */
class SimProgramEditBuffers
{
public:
    SimProgramEditBuffers();
    ~SimProgramEditBuffers();

    /** Takes one complete message from the host; appends the instrument's answers (whole
        system-exclusive messages) to `replies`. `memory` is asked for only when a program
        is to be copied. */
    void handle (const std::vector<juce::uint8>& message, const std::function<SimObjectMemory&()>& memory,
                 std::vector<std::vector<juce::uint8>>& replies);

    /** Applies a complete address burst to the channel's copy (a channel that has seen no
        select first takes program 1); returns the lines of what changed. */
    juce::StringArray applyBurst (int channel, const std::array<int, 5>& address, int value,
                                  const std::function<SimObjectMemory&()>& memory);

    /** A layer data message (command 2, part 1, sub-part l, operation 1, 318 bytes packed)
        replaces layer l of the channel's copy (a channel that has seen no select first
        takes program 1), so the next answer carries it. Another size, or a layer the copy
        does not have, changes nothing. Returns the record line "layer <channel> <l>", or
        nothing. */
    juce::String storeLayer (const std::vector<juce::uint8>& message, const std::function<SimObjectMemory&()>& memory);

    /** Puts the bytes into the channel's buffer as a select would. */
    void setProgram (int channel, const juce::MemoryBlock& program);

    /** The program bytes the channel's buffer holds (empty before the first request or select). */
    juce::MemoryBlock getProgram (int channel) const;

    /** The channel's arpeggiator block as the instrument would send it. */
    juce::MemoryBlock getArpBlock (int channel, const std::function<SimObjectMemory&()>& memory);
    /** Whether the message asks for a channel's arpeggiator part alone (part 6). */
    static bool isArpRequest (const std::vector<juce::uint8>& message);

    /** The parts that answer a request, for a program's bytes on a channel. */
    static std::vector<std::vector<juce::uint8>> editBufferParts (int channel, const juce::MemoryBlock& program);

private:
    mutable juce::CriticalSection lock;
    std::array<juce::MemoryBlock, 16> buffers;
    std::array<bool, 16> loaded {};
    std::array<juce::MemoryBlock, 16> arpBlocks;

    juce::MemoryBlock& arpBlockOf (int channel, const std::function<SimObjectMemory&()>& memory);
    juce::StringArray applyArpBurst (int channel, const std::array<int, 5>& address, int value,
                                     const std::function<SimObjectMemory&()>& memory);
};
