// The zone overview: loading a multi's first five zones (from a 5-zone and a 16-zone
// factory multi) and one full paint of the 670 x 460 overview with two curtains shown.
// Load and paint together should stay under 2 ms; the 16-zone load within 1.5 times the
// 5-zone one, since only five rows are read.
#include "editors/setup/ZonesArray.h"
#include "model/ObjMultiClass.h"
#include "sim/HeadlessLink.h"

#include <benchmark/benchmark.h>

namespace
{
MidiCntrState& overviewLink()
{
    static HeadlessLink headless ("vx9lt-bench-zones-overview");
    return headless.getState();
}

/** A factory multi in a multi of its own; setup 1 has 5 zones, setup 62 has 16. */
std::unique_ptr<ObjMultiClass> factoryMulti (int number, juce::CriticalSection& lock)
{
    auto multi = std::make_unique<ObjMultiClass> (lock);
    overviewLink().model.setupBank->copySetupTo (number, *multi);
    return multi;
}

void loadZones (benchmark::State& st, int setupNumber)
{
    // Two versions of the multi, loaded in turn, so that every load changes what each row shows.
    juce::CriticalSection lock;
    auto multi = factoryMulti (setupNumber, lock);
    auto changed = factoryMulti (setupNumber, lock);
    for (int z = 0; z < ZonesArray::rowCount; ++z)
    {
        changed->setParameter (z, 17, 43, 10 + z);
        changed->setParameter (z, 18, 43, 100 - z);
        changed->setParameter (z, 93, 43, 200 + z);
    }
    ZonesArray overview (&overviewLink(), false);
    overview.setDefaultBounds();
    bool flip = false;
    for (auto _ : st)
    {
        overview.loadSetup (flip ? changed.get() : multi.get());
        flip = ! flip;
        benchmark::ClobberMemory();
    }
    st.counters["zones"] = multi->getZoneCount();
}
} // namespace

static void BM_ZonesLoadFiveZoneMulti (benchmark::State& st) { loadZones (st, 1); }
BENCHMARK (BM_ZonesLoadFiveZoneMulti)->Unit (benchmark::kMicrosecond);

static void BM_ZonesLoadSixteenZoneMulti (benchmark::State& st) { loadZones (st, 62); }
BENCHMARK (BM_ZonesLoadSixteenZoneMulti)->Unit (benchmark::kMicrosecond);

static void BM_ZonesFullPaintTwoCurtains (benchmark::State& st)
{
    juce::CriticalSection lock;
    auto multi = factoryMulti (1, lock);
    multi->setParameter (1, 2, 43, 1);
    multi->setParameter (3, 2, 43, 1);
    ZonesArray overview (&overviewLink(), false);
    overview.setDefaultBounds();
    overview.loadSetup (multi.get());
    juce::Image image (juce::Image::ARGB, overview.getWidth(), overview.getHeight(), true);
    for (auto _ : st)
    {
        juce::Graphics g (image);
        overview.paintEntireComponent (g, true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK (BM_ZonesFullPaintTwoCurtains)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
