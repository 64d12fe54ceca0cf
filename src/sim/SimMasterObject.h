#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

/** The simulated instrument's master object: four blocks of global data, sent one per
    part when asked (command 4, parts 0-3) in the layout the program's master object reads.
    Part 0 carries the master tempo at bytes 23-24 (hundredths); part 3 one 8-byte record per
    MIDI channel with the channel's program at bytes 2-3 of it. */
class SimMasterObject
{
public:
    static constexpr juce::uint8 masterCommand = 4;
    static constexpr int blockSize = 200;
    /** 132.50 bpm: not the program's 120, so that a test can tell the two apart. */
    static constexpr int masterTempoHundredths = 13250;
    static constexpr int tempoByte = 23;
    static constexpr int channelRecordSize = 8, channelProgramByte = 2;

    /** `programOf` names the program on a channel 0-15 when part 3 is asked for. */
    explicit SimMasterObject (std::function<int (int channel)> programOf);

    /** Whether the message asks for a part of the master object. */
    static bool isRequest (const std::vector<juce::uint8>& message);
    /** The block a part (0-3) carries; empty for other parts. */
    juce::MemoryBlock block (int part) const;
    /** The reply to a request, F0 to F7; empty for any other message. */
    std::vector<juce::uint8> answer (const std::vector<juce::uint8>& message) const;

private:
    std::function<int (int)> programOf;
};
