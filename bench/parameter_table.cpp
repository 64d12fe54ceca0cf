// The parameter table window at 1888 x 1016 over a program of 39 assignment rows: painted
// whole, and after one wheel step (the first row moved, the whole grid painted again).
#include "../tests/support/FullTableProgram.h"
#include "editors/program/VinfoPclass.h"
#include "link/PlugLTAudioProcessor.h"
#include "model/ProgramLayout.h"
#include "sim/HeadlessLink.h"

#include <benchmark/benchmark.h>

namespace
{
struct FullTable
{
    HeadlessLink::Folder folder { "vx9lt-bench-parameter-table" };
    juce::ScopedJuceInitialiser_GUI framework;
    PlugLTAudioProcessor processor;
    std::unique_ptr<VinfoPclass> window;
    juce::Image image { juce::Image::ARGB, 1888, 1016, true };

    FullTable()
    {
        auto& state = processor.getState();
        state.model.programEdit[0]->setProgramData (fullTableProgram (state));
        state.model.programEdit[0]->loadVirtualParameters();
        window = std::make_unique<VinfoPclass> (state);
        window->showForChannel (0, 0, 0, 1888, 1016);
    }
};

FullTable& fullTable()
{
    static FullTable t;
    return t;
}
} // namespace

static void BM_ParameterTableFullPaint (benchmark::State& st)
{
    auto& t = fullTable();
    for (auto _ : st)
    {
        juce::Graphics g (t.image);
        t.window->paintEntireComponent (g, false);
    }
    st.counters["rows"] = t.processor.getState().model.programEdit[0]->getVptRowCount();
}
BENCHMARK (BM_ParameterTableFullPaint)->Unit (benchmark::kMillisecond);

// One wheel notch, down to the last first row and back up, then the grid painted whole.
static void BM_ParameterTableWheelStep (benchmark::State& st)
{
    auto& t = fullTable();
    auto& grid = *t.window->grid;
    const auto area = t.window->getLocalArea (&grid, grid.getLocalBounds());
    juce::MouseWheelDetails wheel {};
    int step = 0;
    for (auto _ : st)
    {
        wheel.deltaY = (step++ / grid.getLastFirstRow()) % 2 == 0 ? -0.5f : 0.5f;
        grid.mouseWheelMove (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                               0.0f, &grid, &grid, juce::Time(), {}, juce::Time(), 0, false),
                             wheel);
        juce::Graphics g (t.image);
        g.reduceClipRegion (area);
        t.window->paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_ParameterTableWheelStep)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
