// The arrangement library with 8192 entries of 629 bytes: reading the block against a plain
// copy of the same bytes, and against copying each entry into a block of its own, which any
// reading must do while every entry owns its bytes (the aim: within 1.5 times that copy);
// writing it, and one wheel step of the list with its repaint into an image (the aim is
// under 2 ms).

#include "browsers/WynFile.h"

#include "BestTime.h"

#include <benchmark/benchmark.h>

#include <juce_events/juce_events.h>

#include <cstring>

namespace
{
constexpr int benchEntries = 8192;

juce::MemoryBlock benchState (int seed)
{
    juce::MemoryBlock b (329, false);
    for (size_t i = 0; i < b.getSize(); ++i)
        b[i] = (char) (juce::uint8) (seed * 31 + (int) i);
    return b;
}

/** Made after the framework starts and deleted before it stops (see main). */
std::unique_ptr<WynFile> benchList;

WynFile& benchLibrary()
{
    if (benchList == nullptr)
    {
        benchList = std::make_unique<WynFile> (juce::File());
        auto& list = *benchList;
        for (int i = 0; i < benchEntries; ++i)
            list.addItem ("Arrangement " + juce::String (i + 1), benchState (i));
        list.rebuildRows();
        list.setListBounds (17 * 34);
    }
    return *benchList;
}

const juce::MemoryBlock& benchBlock()
{
    static const juce::MemoryBlock block = benchLibrary().writeLibrary();
    return block;
}

void BM_PlainCopy (benchmark::State& state)
{
    const auto& block = benchBlock();
    for (auto _ : state)
    {
        juce::MemoryBlock copy (block.getData(), block.getSize());
        benchmark::DoNotOptimize (copy.getData());
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) block.getSize());
}

void BM_ReadLibrary (benchmark::State& state)
{
    const auto& block = benchBlock();
    WynFile list { juce::File() };
    for (auto _ : state)
    {
        list.readLibrary (block);
        benchmark::DoNotOptimize (list.getNumItems());
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) block.getSize());
}

void BM_WriteLibrary (benchmark::State& state)
{
    auto& list = benchLibrary();
    for (auto _ : state)
    {
        auto block = list.writeLibrary();
        benchmark::DoNotOptimize (block.getData());
    }
    state.SetBytesProcessed ((int64_t) state.iterations() * (int64_t) benchBlock().getSize());
}

void BM_WheelStepAndRepaint (benchmark::State& state)
{
    auto& list = benchLibrary();
    juce::Image image (juce::Image::ARGB, list.getWidth(), list.getHeight(), true);
    int step = 1;
    for (auto _ : state)
    {
        if (list.scrollValue >= list.rows - list.visibleRows() || list.scrollValue <= 0)
            step = -step;
        list.setScrollValue (list.scrollValue - step);
        juce::Graphics g (image);
        list.paintEntireComponent (g, true);
    }
}
/** Each entry's bytes into a block of its own, where the entries stand in the library. */
void copyEntryByEntry (const juce::MemoryBlock& block, std::vector<juce::MemoryBlock>& entries)
{
    entries.clear();
    entries.reserve ((size_t) benchEntries);
    const auto* bytes = static_cast<const char*> (block.getData());
    const size_t entrySize = (block.getSize() - 10) / (size_t) benchEntries;
    for (size_t k = 0; k < (size_t) benchEntries; ++k)
        entries.emplace_back (bytes + 10 + k * entrySize, entrySize);
}

void printRatios()
{
    const auto& block = benchBlock();
    WynFile list { juce::File() };
    std::vector<juce::MemoryBlock> entries;
    constexpr int runs = 41;
    const double read = bestMs ([&] { list.readLibrary (block); }, runs);
    const double copy = bestMs ([&] { juce::MemoryBlock c (block.getData(), block.getSize()); benchmark::DoNotOptimize (c.getData()); }, runs);
    const double perEntry = bestMs ([&] { copyEntryByEntry (block, entries); }, runs);
    std::printf ("\nreading the library of %d entries (%.1f MB), best of %d\n", benchEntries, block.getSize() / 1048576.0, runs);
    std::printf ("  read                     %8.3f ms\n  plain copy               %8.3f ms   ratio %5.2f\n", read, copy, read / copy);
    std::printf ("  each entry copied apart  %8.3f ms   ratio %5.2f (aim: 1.5 or less)\n", perEntry, read / perEntry);
}
} // namespace

BENCHMARK (BM_PlainCopy)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_ReadLibrary)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_WriteLibrary)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_WheelStepAndRepaint)->Unit (benchmark::kMicrosecond);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printRatios();
    benchmark::Shutdown();
    benchList.reset();
    return 0;
}
