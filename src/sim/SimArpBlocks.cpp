/*
 * Keeps arpeggiator blocks whose four step lanes follow one another, so that each lane's place
 * depends on the step count. apply changes a block in place, by a table lookup for plain fields
 * and by arithmetic for the tempo word and the lanes, and hands a new step count to withStepCount.
 * Offsets are data byte numbers, which dataByte and setDataByte turn into block positions.
 */
#include "SimArpBlocks.h"
#include "SimObjectMemory.h"

namespace
{
constexpr int stepCountByte = 51;
constexpr int nameSize = 20;

// Parameter number and the data byte it sets.
const std::pair<int, int> arpFieldBytes[] = {
    { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 }, { 4, 8 }, { 7, 11 }, { 8, 13 }, { 9, 15 }, { 11, 18 }, { 12, 19 },
    { 14, 21 }, { 15, 22 }, { 16, 23 }, { 18, 26 }, { 26, 37 }, { 27, 39 }, { 28, 41 }, { 29, 45 },
};

// With 16 steps the lanes start at 52, 74, 96 and 122.
int laneStart (int lane, int c)
{
    static constexpr int base[] = { 52, 58, 64, 74 };
    return base[lane] + lane * c;
}

int dataByte (const juce::MemoryBlock& block, int n)
{
    // Reading past the end of the block gives 0, so short blocks need no check by the callers.
    const auto p = (size_t) (n + SimArpBlocks::leadingBytes);
    return n >= 0 && p < block.getSize() ? static_cast<const juce::uint8*> (block.getData())[p] : 0;
}

void setDataByte (juce::MemoryBlock& block, int n, int v)
{
    const auto p = (size_t) (n + SimArpBlocks::leadingBytes);
    // Writing past the end grows the block, with zeros in between.
    if (block.getSize() <= p)
        block.ensureSize (p + 1, true);
    static_cast<juce::uint8*> (block.getData())[p] = (juce::uint8) (v & 0xFF);
}

// Three bytes follow the last lane: 16 steps take 141 data bytes.
int dataSizeFor (int c) { return laneStart (3, c) + c + 3; }
} // namespace

juce::MemoryBlock SimArpBlocks::presetBlock (const SimObjectMemory& memory, int preset)
{
    const auto entry = memory.getObject (arpPresetType, preset);
    // An entry with nothing behind the name counts as not stored.
    if (entry.getSize() <= (size_t) nameSize)
        return {};
    juce::MemoryBlock block ((size_t) leadingBytes, true);
    block.append (static_cast<const char*> (entry.getData()) + nameSize, entry.getSize() - (size_t) nameSize);
    return block;
}

int SimArpBlocks::fieldByte (int n)
{
    for (const auto& [number, byte] : arpFieldBytes)
        if (number == n)
            return byte;
    return -1;
}

juce::MemoryBlock SimArpBlocks::withStepCount (const juce::MemoryBlock& block, int c)
{
    c = juce::jlimit (0, 255, c);
    const int old = dataByte (block, stepCountByte);
    juce::MemoryBlock out ((size_t) (leadingBytes + dataSizeFor (c)), true);
    for (int n = -leadingBytes; n < stepCountByte; ++n)
        setDataByte (out, n, dataByte (block, n));
    setDataByte (out, stepCountByte, c);
    static constexpr int newStepDefaults[] = { 0, 100, 50, 16 };
    for (int lane = 0; lane < 4; ++lane)
    {
        const int from = laneStart (lane, old), to = laneStart (lane, c);
        // The byte before each lane repeats the count; for lane 0 it is stepCountByte itself.
        setDataByte (out, to - 1, c);
        // Going from 2 steps to 3 moves lane 1 from 60 to 61, keeps its two values and gives the
        // third step 100.
        for (int i = 0; i < c; ++i)
            setDataByte (out, to + i, i < old ? dataByte (block, from + i) : newStepDefaults[lane]);
        // The bytes between this lane and the next keep theirs.
        const int gapEnd = lane < 3 ? laneStart (lane + 1, old) - 1 : dataSizeFor (old);
        for (int i = 0; from + old + i < gapEnd; ++i)
            setDataByte (out, to + c + i, dataByte (block, from + old + i));
    }
    return out;
}

juce::StringArray SimArpBlocks::apply (juce::MemoryBlock& block, int channel, int step, int n, int value)
{
    const auto ch = juce::String (channel) + " ";
    auto setByte = [&] (int byte, int v) {
        setDataByte (block, byte, v);
        return "arp-byte " + ch + juce::String (byte) + " " + juce::String (v & 0xFF);
    };
    if (const int byte = fieldByte (n); byte >= 0)
        return { setByte (byte, value) };

    const int word = dataByte (block, 16) * 256 + dataByte (block, 17);
    if (n == 24 || n == 25)
    {
        // Parameter 24 replaces the hundreds and 25 the rest: from 12050, 24 with 130 gives 13050,
        // and 25 with 75 gives 12075.
        const int w = juce::jlimit (0, 65535, n == 24 ? value * 100 + word % 100 : word / 100 * 100 + value);
        return { setByte (16, w >> 8), setByte (17, w) };
    }
    if (n == 33)
    {
        block = withStepCount (block, value);
        // Reads the count back, so the line shows it after the clamp to 0-255.
        return { "arp-steps " + ch + juce::String (dataByte (block, stepCountByte)) };
    }
    if (n >= 34 && n <= 37)
    {
        const int c = dataByte (block, stepCountByte);
        if (step < 0 || step >= c)
            return {};
        // With 16 steps, parameter 36 at step 2 sets byte 96 + 2 = 98.
        return { setByte (laneStart (n - 34, c) + step, value) };
    }
    return {};
}
