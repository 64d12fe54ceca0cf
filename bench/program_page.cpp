// The busiest program page: an organ-mode program with all 50 controls at 1888 x 954,
// painted whole (the info image only copied) and rebuilt with a new rendering; then a
// drawbar drag, from the control's report to the bytes on a recording port.
#include "editors/program/PrgSelClass.h"
#include "link/PlugLTAudioProcessor.h"
#include "model/VirtualParameterTable.h"
#include "sim/HeadlessLink.h"
#include "link/MidiOutputPort.h"
#include "link/MidiPortPair.h"

#include <benchmark/benchmark.h>

namespace
{
/** A port that takes every message at once and counts its bytes, so the figure is the
    page's and the link's own cost. */
struct PageByteCounter : MidiOutputPort
{
    void sendMessageNow (const juce::MidiMessage& m) override { bytes += m.getRawDataSize(); }
    long bytes = 0;
};

struct BusyProgramPage
{
    HeadlessLink::Folder folder { "vx9lt-bench-program-page" };
    juce::ScopedJuceInitialiser_GUI framework;
    PlugLTAudioProcessor processor;
    std::unique_ptr<PrgSelClass> page;
    juce::Image image { juce::Image::ARGB, 1888, 954, true };
    int organ = -1, normal = -1;

    BusyProgramPage()
    {
        auto& state = processor.getState();
        const auto& bank = *state.model.programBank;
        for (int n = 0; n < 1000 && (organ < 0 || normal < 0); ++n)
        {
            if (bank.getName (n).isEmpty())
                continue;
            if (bank.isOrganMode (n) && organ < 0)
                organ = n;
            else if (! bank.isOrganMode (n) && normal < 0)
                normal = n;
        }
        {
            // 25 controllers beside the organ's own fill the page's 50 controls.
            const juce::ScopedLock lock (state.stateLock);
            VirtualParameterTable none;
            state.channelCcTables.rebuildChannel (0, none, state.controlMap);
            for (int c = 1, added = 0; c < 128 && added < 25; ++c)
                if (c != 32 && ! PrgSelClass::isOrganPageController (c))
                {
                    state.channelCcTables.addToList1 (c, 0, "Param " + juce::String (c), state.controlMap,
                                                      ControlMap::controllerRow (0, 0), 64);
                    ++added;
                }
        }
        page = std::make_unique<PrgSelClass> (processor);
        page->showAt (0, 0, 0, 1888, 954);
        page->showChannelProgram (0, organ);
    }
};

BusyProgramPage& busyPage()
{
    static BusyProgramPage p;
    return p;
}
} // namespace

static void BM_ProgramPageFullPaint (benchmark::State& st)
{
    auto& b = busyPage();
    for (auto _ : st)
    {
        juce::Graphics g (b.image);
        b.page->paintEntireComponent (g, false);
    }
    st.counters["controls"] = b.page->controlCount;
}
BENCHMARK (BM_ProgramPageFullPaint)->Unit (benchmark::kMillisecond);

// Each rebuild is for the other page kind, so the info image is rendered anew every time.
static void BM_ProgramPageRebuild (benchmark::State& st)
{
    auto& b = busyPage();
    bool organ = false;
    for (auto _ : st)
    {
        b.page->showChannelProgram (0, organ ? b.organ : b.normal);
        organ = ! organ;
    }
    b.page->showChannelProgram (0, b.organ);
}
BENCHMARK (BM_ProgramPageRebuild)->Unit (benchmark::kMillisecond);

// The 8' drawbar dragged: the page's handling and the controller on a recording port.
static void BM_ProgramPageDrawbarDrag (benchmark::State& st)
{
    auto& b = busyPage();
    auto& state = b.processor.getState();
    auto port = std::make_unique<PageByteCounter>();
    auto* counter = port.get();
    state.getPortPair()->attachOutput (std::move (port), 0);
    auto& bar = *b.page->controls[PrgSelClass::mixControlCount + 2];
    int v = 0;
    for (auto _ : st)
    {
        bar.notifyControlListeners (valueDragged, v);
        v = (v + 1) & 127;
    }
    st.counters["bytes_per_drag"] = benchmark::Counter ((double) counter->bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK (BM_ProgramPageDrawbarDrag)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
