#pragma once

#include <juce_core/juce_core.h>

#include <array>

class SimObjectMemory;

/** The simulated instrument's arpeggiator blocks: 4 bytes of its own, then the
    arpeggiator data (data byte n is block byte n + 4). Bursts set the data's fields by
    their parameter number, lane values by step; a new step count moves the lanes to
    their new places, each step keeping its values. */
namespace SimArpBlocks
{
constexpr int leadingBytes = 4;
constexpr int arpPresetType = 168;

/** A stored preset as a block (its data is the entry behind the 20-byte name); empty
    when the memory does not hold it. */
juce::MemoryBlock presetBlock (const SimObjectMemory& memory, int preset);

/** The data byte that parameter N sets; -1 for the tempo word, the step count and the
    lanes (and for numbers that set no byte). */
int fieldByte (int parameterNumber);

/** Applies parameter N (step for the lanes) to the block; returns the changes as lines
    "arp-byte <channel> <data byte> <value>" and "arp-steps <channel> <count>". */
juce::StringArray apply (juce::MemoryBlock& block, int channel, int step, int parameterNumber, int value);

/** The block with the step count c: the lanes rebuilt at their places for c. */
juce::MemoryBlock withStepCount (const juce::MemoryBlock& block, int c);
} // namespace SimArpBlocks
