// The value controls on the kit page, and three timings: a synthetic drag on a value box
// until its kind-17 word is pending and its burst is with the sender, and the value
// chooser opened over a 128-value box and over a 16384-value object-name box.
#include "../KitPage.h"
#include "kit/OrvCont.h"
#include "kit/WynCont.h"
#include "kit/i_Control.h"
#include "link/MidiCntrState.h"
#include "sim/HeadlessLink.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
MidiCntrState& valueLink()
{
    // Made on the first call, by the page's section or by a benchmark, and then shared by all of
    // them. Whatever one benchmark changes on the link is still there for the next.
    static HeadlessLink headless ("vx9lt-bench-value-controls");
    return headless.getState();
}

/** An output that takes every message at once, so that the sender never waits. */
struct DiscardingPort : MidiOutputPort
{
    void sendMessageNow (const juce::MidiMessage&) override {}
};

juce::MouseEvent mouseAt (juce::Component& c, float x, float y)
{
    // The same point and time serve as the event's own and as those of the mouse-down, so the
    // distance from the drag's start always reads zero. Only the change of position from one event
    // to the next shows a movement.
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> p (x, y);
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p,
                             juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                             &c, &c, now, p, now, 1, false);
}

const KitPageRegistrar valueControls ("value controls", 30, [] (KitPageContext& c) {
    // The rows below are filled in by position, so the order of these fields must match them. Each
    // value has to lie within its row's minimum and maximum.
    struct ControlSpec
    {
        int type, x, y, w, h, minimum, maximum, value;
        const char* label;
    };
    const ControlSpec controls[] = {
        { 0, 34, 52, 130, 34, 0, 127, 1, "Program" },   { 8, 34, 92, 130, 34, 0, 3, 2, "Mode" },
        { 1, 34, 134, 52, 16, 0, 1, 1, "FX" },          { 101, 94, 130, 40, 28, 0, 1, 1, "ARP" },
        { 13, 34, 164, 70, 40, 0, 127, 127, "HOLD" },   { 202, 110, 170, 60, 30, -24, 24, 12, "Trans" },
        { 200, 150, 136, 17, 11, 0, 1, 1, "" },         { 201, 170, 136, 17, 11, 0, 1, 0, "" },
        { 203, 190, 136, 34, 11, 0, 3, 1, "" },         { 3, 176, 52, 60, 80, 0, 127, 96, "Cutoff" },
        { 4, 284, 40, 60, 184, 0, 127, 100, "Level" },  { 10, 350, 30, 44, 196, 0, 127, 80, "" },
        { 77, 400, 50, 40, 164, 0, 8, 5, "" },
    };
    for (const auto& s : controls)
    {
        auto control = std::make_unique<WynCont> (c.resor);
        // The type comes first in the table but last in this call.
        control->setup (1, s.label, s.x, s.y, s.w, s.h, s.minimum, s.maximum, s.type);
        control->setValue (s.value, juce::String (s.value));
        c.page.addControl (std::move (control));
    }
    struct BoxSpec
    {
        int style;
        float x, y, w, h;
        int minimum, maximum, value;
        const char* label;
    };
    const BoxSpec boxes[] = {
        { 0, 530, 52, 110, 40, 0, 127, 64, "Cutoff" },  { 50, 650, 52, 110, 40, 0, 127, 99, "Depth" },
        { 55, 770, 52, 110, 40, 0, 127, 60, "Key" },    { 53, 890, 70, 90, 22, -12, 12, -7, "" },
        { 54, 530, 100, 190, 40, 0, 1, 1, "Arp" },      { 8, 730, 100, 210, 40, 0, 127, 12, "Velocity" },
        { 1, 530, 150, 120, 24, 0, 1, 1, "Trigger" },   { 101, 660, 146, 60, 34, 0, 1, 1, "Mute" },
        { 40, 730, 146, 260, 40, 0, 127, 80, "Rate" },  { 51, 530, 190, 34, 11, 0, 1, 0, "" },
        { 52, 574, 190, 34, 11, 0, 1, 1, "" },          { 3, 620, 180, 80, 84, 0, 127, 90, "Resonance" },
        { 4, 460, 40, 60, 186, 0, 127, 100, "Send" },
    };
    for (const auto& s : boxes)
    {
        // The boxes work on this file's own link, not on the one whose images the page draws with.
        auto box = std::make_unique<OrvCont> (&valueLink());
        box->setParameter (1, s.label, s.minimum, s.maximum, 0);
        box->setStyle (s.style, s.x, s.y, s.w, s.h);
        // A row with an empty label also hides it, as for styles 51 to 53.
        box->hideLabel = juce::String (s.label).isEmpty();
        box->setValue (s.value);
        c.page.addControl (std::move (box));
    }
});
} // namespace

// From a synthetic drag event to the kind-17 word in the box's pending list with its burst
// handed to the sender (no repaint: the box is not on screen).
static void BM_ValueBoxDragToEditAndBurst (benchmark::State& st)
{
    auto& state = valueLink();
    // Attached before the first drag, so the burst has an output that never holds it up.
    state.getPortPair()->attachOutput (std::make_unique<DiscardingPort>(), 0);
    OrvCont box (&state);
    box.setParameter (7, "Cutoff", 0, 127, 0);
    box.setAddress (1, 43, 0, 0, 0, 0, 7);
    box.setStyle (OrvCont::knob, 0, 0, 80, 84);
    box.setValue (64);
    // The press is made once, outside the loop, so that only drag steps are timed. The first of
    // them moves from 40 to 42.
    box.mouseDown (mouseAt (box, 40.0f, 40.0f));
    float x = 42.0f;
    for (auto _ : st)
    {
        // The event is built before the clock starts, which leaves its cost out of the figure.
        const auto e = mouseAt (box, x, 40.0f);
        const auto start = std::chrono::steady_clock::now();
        box.mouseDrag (e);
        const auto end = std::chrono::steady_clock::now();
        // Exactly one edit is expected for each drag. None means that the movement changed
        // nothing; more would mean that the list was not emptied.
        if (box.pending.size() != 1)
            st.SkipWithError ("the drag posted no edit");
        // Without this the second iteration would find two edits and fail. clearQuick keeps the
        // array's storage, so the next timed drag need not allocate it again.
        box.pending.clearQuick();
        st.SetIterationTime (std::chrono::duration<double> (end - start).count());
        // Swinging between 40 and 42 gives every event a movement of 2 pixels, and the value stays
        // around 64 instead of running into 0 or 127, where a drag would no longer change it.
        x = x == 42.0f ? 40.0f : 42.0f;
    }
    // The link outlives this benchmark, so the port is taken off again for the ones that follow.
    state.getPortPair()->releaseOutput();
}
// The reported time is the one set in the loop, so the check and the clearing don't count.
BENCHMARK (BM_ValueBoxDragToEditAndBurst)->UseManualTime()->Unit (benchmark::kMicrosecond);

static void showChooser (benchmark::State& st, int maximum, int code)
{
    auto& state = valueLink();
    OrvCont box (&state);
    box.setParameter (1, "Value", 0, maximum, code);
    box.setStyle (OrvCont::field, 0, 0, 110, 40);
    // The chooser opens on a value in the middle of the range: 63 for a maximum of 127, 8191 for
    // 16383.
    box.setValue (maximum / 2);
    // Declared after the box it is shown for, so it is destroyed first. It is also built once and
    // reused, so the time is that of showing it and not of constructing it.
    i_Control chooser (&state);
    for (auto _ : st)
    {
        chooser.showForBox (1024, 768, &box);
        benchmark::DoNotOptimize (chooser.getList().getCount());
    }
    // The count is reported beside the time, to show that the list had the size the benchmark is
    // named for.
    st.counters["rows"] = chooser.getList().getCount();
}

static void BM_ChooserShowFor128Values (benchmark::State& st) { showChooser (st, 127, 0); }
BENCHMARK (BM_ChooserShowFor128Values)->Unit (benchmark::kMillisecond);

// The range of 0 to 16383 gives the 16384 values; the code 2100 takes the place of the 0 in the
// case above.
static void BM_ChooserShowFor16384ObjectNames (benchmark::State& st) { showChooser (st, 16383, 2100); }
BENCHMARK (BM_ChooserShowFor16384ObjectNames)->Unit (benchmark::kMillisecond);
