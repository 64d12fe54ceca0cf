// The cost of one parameter step: a row sent by its send kind, and the burst alone.
#include "link/MidiCntrState.h"
#include "sim/HeadlessLink.h"

#include <benchmark/benchmark.h>

namespace
{
/** An output that takes every message at once, so the figures are the link's own cost. */
struct NullOutput : MidiOutputPort
{
    void sendMessageNow (const juce::MidiMessage&) override {}
};

MidiCntrState& link()
{
    static HeadlessLink headless ("vx9lt-bench-parameter-burst");
    static const bool attached = [] {
        headless.getState().getPortPair()->attachOutput (std::make_unique<NullOutput>(), 0);
        return true;
    }();
    juce::ignoreUnused (attached);
    return headless.getState();
}
} // namespace

// One step of a value-box drag on a zone row: build the burst and hand it to the sender.
static void BM_TransmitPanRow (benchmark::State& st)
{
    auto& state = link();
    int v = -64;
    for (auto _ : st)
    {
        state.transmitControl (16 * 2 + 9, v);
        v = v == 64 ? -64 : v + 1;
    }
}
BENCHMARK (BM_TransmitPanRow);

// The burst alone, without sending.
static void BM_BuildAddressBurst (benchmark::State& st)
{
    int v = 0;
    for (auto _ : st)
    {
        juce::MidiBuffer buffer;
        AddressBurst (3, 1, 0, 5, 0, 2, v++ & 0x1FFF).addTo (buffer);
        benchmark::DoNotOptimize (buffer);
    }
}
BENCHMARK (BM_BuildAddressBurst);

BENCHMARK_MAIN();
