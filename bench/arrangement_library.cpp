// The arrangement library with 8192 entries of 629 bytes: reading the block against a plain
// copy of the same bytes (the aim is within 3 times the copy), writing it, and one wheel step
// of the list with its repaint into an image (the aim is under 2 ms).

#include "browsers/WynFile.h"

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
    benchmark::Shutdown();
    benchList.reset();
    return 0;
}
