// The arpeggiator page: one lane drag event on the expanded note lane of a 48-step
// sequence (value, column repaint, burst to a port that takes everything at once) beside
// the direct send of the same burst; the whole page painted in the step layout at
// 1888 x 1016; and the load and relayout of a received 48-step block.
#include "editors/program/Edit_Arp.h"
#include "link/MidiCntrState.h"
#include "sim/HeadlessLink.h"

#include <benchmark/benchmark.h>

namespace
{
struct TakingOutput : MidiOutputPort
{
    void sendMessageNow (const juce::MidiMessage&) override {}
};

juce::MemoryBlock stepBlock (int c)
{
    juce::MemoryBlock b ((size_t) (4 + 77 + 4 * c), true);
    auto* d = static_cast<juce::uint8*> (b.getData()) + 4;
    d[41] = 1;
    d[51] = (juce::uint8) c;
    d[16] = 12000 >> 8;
    d[17] = 12000 & 255;
    for (int i = 0; i < c; ++i)
    {
        d[52 + i] = (juce::uint8) (i % 24);
        d[58 + c + i] = 100;
        d[64 + 2 * c + i] = 50;
        d[74 + 3 * c + i] = 16;
    }
    return b;
}

struct ArpBench
{
    juce::ScopedJuceInitialiser_GUI framework;
    HeadlessLink headless { "vx9lt-bench-arp-editor" };
    MidiCntrState& state = headless.getState();
    std::unique_ptr<Edit_Arp> editor;
    juce::Image image { juce::Image::ARGB, 1888, 1016, true };
    juce::MemoryBlock block = stepBlock (48);

    ArpBench()
    {
        state.getPortPair()->attachOutput (std::make_unique<TakingOutput>(), 0);
        state.arpTarget = { 1, 0 };
        editor = std::make_unique<Edit_Arp> (&state);
        editor->setArea (1888, 1016);
        editor->page->loadArpSettings (block);
    }
};

ArpBench& bench()
{
    static ArpBench b;
    return b;
}

juce::MouseEvent laneEvent (juce::Component& lane, int x, int y)
{
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> p ((float) x, (float) y);
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, juce::ModifierKeys::leftButtonModifier, 1.0f,
                             0.0f, 0.0f, 0.0f, 0.0f, &lane, &lane, now, p, now, 1, false);
}
} // namespace

namespace
{
/** Drag events on step `step` of the expanded note lane, each followed by the paint of its
    column when asked. */
void dragNote (benchmark::State& st, int step, bool paint)
{
    auto& b = bench();
    auto& note = b.editor->page->stepEditor->lane (0);
    const int x = step * 54 + 20;
    note.mouseDown (laneEvent (note, x, 150));
    int dy = 0;
    for (auto _ : st)
    {
        dy = (dy + 4) % 120;
        note.mouseDrag (laneEvent (note, x, 150 - dy));
        if (paint)
        {
            juce::Graphics g (b.image);
            g.reduceClipRegion (step * 54, 0, 54, note.getHeight());
            note.paint (g);
        }
    }
    note.mouseUp (laneEvent (note, x, 150));
}
} // namespace

// One drag event: the value stored, its column painted, the burst sent.
static void BM_ArpLaneDragEvent (benchmark::State& st) { dragNote (st, 5, true); }
BENCHMARK (BM_ArpLaneDragEvent)->Unit (benchmark::kMicrosecond);

// The drag event alone (value stored, column invalidated, burst sent), without the paint.
static void BM_ArpLaneDragEventWithoutPaint (benchmark::State& st) { dragNote (st, 6, false); }
BENCHMARK (BM_ArpLaneDragEventWithoutPaint)->Unit (benchmark::kMicrosecond);

// The same burst sent directly, for comparison.
static void BM_ArpLaneDirectSend (benchmark::State& st)
{
    auto& b = bench();
    int v = 0;
    for (auto _ : st)
        b.state.sendAddressedParameter (0, 1, 0, 0, 6, 5, 34, v++ % 127);
}
BENCHMARK (BM_ArpLaneDirectSend)->Unit (benchmark::kMicrosecond);

static void BM_ArpStepPageFullPaint (benchmark::State& st)
{
    auto& b = bench();
    for (auto _ : st)
    {
        juce::Graphics g (b.image);
        b.editor->paintEntireComponent (g, false);
    }
}
BENCHMARK (BM_ArpStepPageFullPaint)->Unit (benchmark::kMillisecond);

static void BM_ArpLoadAndRelayout48Steps (benchmark::State& st)
{
    auto& b = bench();
    for (auto _ : st)
        b.editor->page->loadArpSettings (b.block);
}
BENCHMARK (BM_ArpLoadAndRelayout48Steps)->Unit (benchmark::kMillisecond);
BENCHMARK_MAIN();
