// The cost of one parameter step: a row sent by its send kind, and the burst alone.
#include "editors/program/B3drawers.h"
#include "editors/program/ProgComm_CommonCont.h"
#include "link/MidiCntrState.h"
#include "link/PlugLTAudioProcessor.h"
#include "sim/HeadlessLink.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

namespace
{
/** An output that takes every message at once, so the figures are the link's own cost;
    it counts what reaches it. */
struct NullOutput : MidiOutputPort
{
    void sendMessageNow (const juce::MidiMessage&) override { ++received; }
    static inline std::atomic<long> received { 0 };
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

// The direct call that a value box makes, for the figures of the drags below.
static void BM_DirectAddressedParameter (benchmark::State& st)
{
    auto& state = link();
    int v = 0;
    for (auto _ : st)
    {
        state.sendAddressedParameter (0, 1, 0, 0, 1, 0, 20, v - 96);
        v = (v + 1) % 121;
    }
}
BENCHMARK (BM_DirectAddressedParameter);

namespace
{
juce::MouseEvent benchMouse (juce::Component& target, float x, float y)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { x, y }, juce::ModifierKeys::leftButtonModifier, 1.0f,
                             0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now, { x, y }, now, 1, false);
}

/** Drags `control` up and down over its range, one mouse event per call. */
struct Dragger
{
    juce::Component& control;
    int step = 0, direction = 1;
    void next()
    {
        step += direction;
        if (step == 200 || step == 0)
            direction = -direction;
        control.mouseDrag (benchMouse (control, 30.0f, 100.0f - (float) step));
    }
};

/** The Common panel on the bench's link with "Out Gain" pressed, ready to be dragged. */
struct OutGainDrag
{
    ProgComm_CommonCont panel { link() };
    OrvCont& box = panel.box (ProgComm_CommonCont::outGain);
    Dragger drag { box };
    OutGainDrag() { box.mouseDown (benchMouse (box, 30.0f, 100.0f)); }
    ~OutGainDrag() { box.pending.clear(); }
};
} // namespace

// One drag event on "Out Gain": the box, the link and the sender, into the port.
static void BM_OutGainDragEvent (benchmark::State& st)
{
    OutGainDrag gain;
    for (auto _ : st)
        gain.drag.next();
}
BENCHMARK (BM_OutGainDragEvent);

// One drag event on a drawbar: the drawbar, the panel, the controller row and the sender.
static void BM_DrawbarDragEvent (benchmark::State& st)
{
    link(); // the program folder under the temporary folder before the processor reads it
    static PlugLTAudioProcessor processor;
    static const bool attached = [] {
        processor.getState().getPortPair()->attachOutput (std::make_unique<NullOutput>(), 0);
        return true;
    }();
    juce::ignoreUnused (attached);
    B3drawers panel (processor);
    auto& bar = *panel.drawbars[3];
    bar.mouseDown (benchMouse (bar, 17.0f, 100.0f));
    Dragger drag { bar };
    for (auto _ : st)
        drag.next();
}
BENCHMARK (BM_DrawbarDragEvent);

// 1000 drag events a second on "Out Gain" for two seconds: how far the port lags behind
// at the end (messages not yet out) and how long it takes to catch up.
static void BM_OutGainDragsAtOneKilohertz (benchmark::State& st)
{
    OutGainDrag gain;
    auto& box = gain.box;
    auto& drag = gain.drag;
    for (auto _ : st)
    {
        const long sentBefore = NullOutput::received.load();
        long bursts = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 2000; ++i)
        {
            const int v = box.getValue();
            drag.next();
            bursts += box.getValue() != v ? 1 : 0;
            std::this_thread::sleep_until (start + std::chrono::microseconds (1000 * (i + 1)));
        }
        const long expected = sentBefore + 7 * bursts;
        st.counters["behind_at_end"] = (double) (expected - NullOutput::received.load());
        const auto end = std::chrono::steady_clock::now();
        while (NullOutput::received.load() < expected && std::chrono::steady_clock::now() - end < std::chrono::seconds (5))
            std::this_thread::sleep_for (std::chrono::microseconds (100));
        st.counters["catch_up_ms"] = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - end).count();
        st.counters["bursts"] = (double) bursts;
    }
}
BENCHMARK (BM_OutGainDragsAtOneKilohertz)->Iterations (1)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
