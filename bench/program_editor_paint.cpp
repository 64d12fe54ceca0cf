// The busiest page of the program editor: both panels and 12 layer rows at 1888 x 1016,
// painted whole and after one knob step (only the box).
#include "editors/program/ProgramEdit.h"
#include "link/PlugLTAudioProcessor.h"
#include "model/ProgramLayout.h"
#include "sim/HeadlessLink.h"

#include <benchmark/benchmark.h>

namespace
{
struct BusyEditor
{
    HeadlessLink::Folder folder { "vx9lt-bench-program-editor" };
    juce::ScopedJuceInitialiser_GUI framework;
    PlugLTAudioProcessor processor;
    std::unique_ptr<ProgramEdit> editor;
    juce::Image image { juce::Image::ARGB, 1888, 1016, true };

    BusyEditor()
    {
        auto& state = processor.getState();
        auto program = state.model.programBank->bank.copyEntry (1);
        program.setSize ((size_t) ProgramLayout::layersEndFor (12), true);
        program[ProgramLayout::layerCountByte] = 12;
        state.model.programEdit[0]->setProgramData (program);
        editor = std::make_unique<ProgramEdit> (processor);
        editor->showForChannel (0, 0, 0, 1888, 1016);
    }
};

BusyEditor& busy()
{
    static BusyEditor e;
    return e;
}
} // namespace

static void BM_ProgramEditorFullPaint (benchmark::State& st)
{
    auto& b = busy();
    for (auto _ : st)
    {
        juce::Graphics g (b.image);
        b.editor->paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_ProgramEditorFullPaint)->Unit (benchmark::kMillisecond);

// One step of "Out Gain", then the paint of its box's area, as the repaint asks for.
static void BM_ProgramEditorKnobStepPaint (benchmark::State& st)
{
    auto& b = busy();
    auto& box = b.editor->commonPanel->box (ProgComm_CommonCont::outGain);
    const auto area = b.editor->getLocalArea (&box, box.getLocalBounds());
    int v = 0;
    for (auto _ : st)
    {
        box.setValue (v++ % 120 - 96);
        juce::Graphics g (b.image);
        g.reduceClipRegion (area);
        b.editor->paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_ProgramEditorKnobStepPaint)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
