#pragma once

#include <juce_core/juce_core.h>

/** Reads the arpeggiator data of a received block: the block's first 4 bytes are not
    part of it, and every byte past the end reads 0, whatever the block's length. */
class ArpDataReader
{
public:
    static constexpr int leadingBytes = 4;
    static constexpr int stepCountByte = 51;
    /** The lanes hold this many steps, whatever count the data gives. */
    static constexpr int maxLaneSteps = 64;

    explicit ArpDataReader (const juce::MemoryBlock& block) : block (block) {}

    /** The data's length (0 for a block of 4 bytes or fewer). */
    int size() const { return juce::jmax (0, (int) block.getSize() - leadingBytes); }
    int byteAt (int n) const
    {
        const auto p = (juce::int64) n + leadingBytes;
        return n < 0 || p >= (juce::int64) block.getSize() ? 0 : static_cast<const juce::uint8*> (block.getData())[p];
    }
    int signedByteAt (int n) const { return (int) (juce::int8) (juce::uint8) byteAt (n); }
    /** Bytes 16-17 big-endian: tempo x 100 + fraction. */
    int tempoWord() const { return byteAt (16) * 256 + byteAt (17); }
    int stepCount() const { return byteAt (stepCountByte); }

    enum Lane { note, velocity, duration, beat };
    /** Where lane `lane` begins for a step count c, in data bytes. */
    static int laneStart (Lane lane, int c)
    {
        switch (lane)
        {
            case note: return 52;
            case velocity: return 58 + c;
            case duration: return 64 + 2 * c;
            case beat: return 74 + 3 * c;
        }
        return 0;
    }
    /** The lane's first `count` values for a step count c (note and velocity signed). */
    juce::Array<int> laneValues (Lane lane, int c, int count) const
    {
        juce::Array<int> values;
        const int start = laneStart (lane, c);
        const bool isSigned = lane == note || lane == velocity;
        for (int i = 0; i < count; ++i)
            values.add (isSigned ? signedByteAt (start + i) : byteAt (start + i));
        return values;
    }

private:
    const juce::MemoryBlock& block;
};
