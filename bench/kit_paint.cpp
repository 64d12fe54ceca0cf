// Repaints of the kit-dense page at scale 1.0 and 1.5, and the time from a mouse-down on
// a push button to its listener's call.
#include "KitPage.h"
#include "kit/WynBut.h"
#include "sim/HeadlessLink.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

std::vector<KitPageSection>& kitPageSections()
{
    static std::vector<KitPageSection> sections;
    return sections;
}

namespace
{
MidiCntrState& link()
{
    static HeadlessLink headless ("vx9lt-bench-kit-paint");
    return headless.getState();
}

KitPage& page()
{
    // The link (and the framework it starts) first, so that the page, made after it, is
    // destroyed before the framework shuts down.
    auto& state = link();
    static KitPage built;
    static const bool done = [&state] {
        KitPageContext context { state.imageHolder, state.frameLook, built };
        auto sections = kitPageSections();
        std::stable_sort (sections.begin(), sections.end(), [] (auto& a, auto& b) { return a.order < b.order; });
        for (auto& s : sections)
            s.build (context);
        return true;
    }();
    juce::ignoreUnused (done);
    return built;
}

void repaint (benchmark::State& st, float scale)
{
    auto& p = page();
    juce::Image image (juce::Image::ARGB, (int) (KitPage::pageWidth * scale), (int) (KitPage::pageHeight * scale), false);
    for (auto _ : st)
    {
        juce::Graphics g (image);
        p.paintAt (g, scale);
        benchmark::ClobberMemory();
    }
    st.counters["controls"] = p.numControls();
}
} // namespace

static void BM_KitPageRepaintScale1 (benchmark::State& st) { repaint (st, 1.0f); }
BENCHMARK (BM_KitPageRepaintScale1)->Unit (benchmark::kMillisecond);

static void BM_KitPageRepaintScale15 (benchmark::State& st) { repaint (st, 1.5f); }
BENCHMARK (BM_KitPageRepaintScale15)->Unit (benchmark::kMillisecond);

// A synthetic mouse-down on a push button until its listener is called.
static void BM_ButtonPressToListener (benchmark::State& st)
{
    link();
    struct Stamp : wynbutListener
    {
        std::chrono::steady_clock::time_point at;
        void buttonClicked (WynBut*, int) override { at = std::chrono::steady_clock::now(); }
    } stamp;
    WynBut button ("PRESS", 1, false, 12.0f, 20);
    button.setHomeBounds (0, 0, 100, 24);
    button.addListener (&stamp);
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> centre (50.0f, 12.0f);
    const juce::MouseEvent down (juce::Desktop::getInstance().getMainMouseSource(), centre,
                                 juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &button, &button, now, centre, now, 1, false);
    const auto up = down.withNewPosition (centre);
    for (auto _ : st)
    {
        const auto start = std::chrono::steady_clock::now();
        button.mouseDown (down);
        st.SetIterationTime (std::chrono::duration<double> (stamp.at - start).count());
        button.mouseUp (up);
    }
}
BENCHMARK (BM_ButtonPressToListener)->UseManualTime()->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
