// The dial, wheels, meters, channel strips, scrollers, labels, key strips, side panels and
// dialog pieces on the kit page; and the mixer's and the controllers page's own cases: one
// decay tick of 16 meters, each repainted, and a full repaint of 16 channel strips.
#include "../KitPage.h"
#include "kit/BigKnob.h"
#include "kit/ChannelCntrClass.h"
#include "kit/LscrollClass.h"
#include "kit/Message_Box.h"
#include "kit/RenameCnt.h"
#include "kit/Vu_Meter.h"
#include "kit/WheelCnt.h"
#include "kit/WoodSide.h"
#include "kit/WynLabel.h"
#include "kit/ZoneKeyClass.h"
#include "kit/progBarSM.h"

#include <benchmark/benchmark.h>

namespace
{
/** Adds a control that is placed at scale 1.0 after this call; at another scale its
    bounds are scaled. */
template <typename Control>
Control& add (KitPage& page, std::unique_ptr<Control> control)
{
    // The reference is taken before the pointer is moved from. Ownership passes to the page while
    // the object stays where it is on the heap, so callers can go on setting it up, but only for
    // as long as the page keeps it.
    auto& c = *control;
    page.addControl (std::move (control));
    return c;
}

// Other sections also use order 30. The sort is stable, so equal numbers stay in the order they
// were registered, which the language leaves open across source files; nothing here may rely on
// coming before or after those sections.
const KitPageRegistrar controls ("dial, wheels, meters, strips, scrollers, dialogs", 30, [] (KitPageContext& c) {
    auto& page = c.page;
    auto& left = add (page, std::make_unique<WoodSide> ((juce::uint8) 0));
    left.setBounds (0, 0, 22, KitPage::pageHeight);
    auto& right = add (page, std::make_unique<WoodSide> ((juce::uint8) 1));
    right.setBounds (KitPage::pageWidth - 22, 0, 22, KitPage::pageHeight);

    auto& knob = add (page, std::make_unique<BigKnob>());
    knob.setHomeBounds (30, 676, 120);
    knob.setValue (11);
    for (int i = 0; i < 2; ++i)
    {
        auto& wheel = add (page, std::make_unique<WheelCnt> (i == 0 ? 64 : 20, i == 0));
        wheel.setBoundsF (160.0f + 40.0f * (float) i, 680.0f, 33.0f, 110.0f);
    }
    for (int i = 0; i < 16; ++i)
    {
        auto& meter = add (page, std::make_unique<Vu_Meter>());
        meter.setBounds (250 + 9 * i, 682, 5, 109);
        // The levels are spread over the range and wrap at 128: meter 5 gets 115, meter 6 gets 138
        // % 128 = 10.
        meter.setLevel ((i * 23) % 128);
        // The timer's callback lowers the level, so it is stopped once the level is set. Otherwise
        // the picture would depend on how long the page had been open.
        meter.stopTimer();
    }
    for (int i = 0; i < 2; ++i)
    {
        auto& strip = add (page, std::make_unique<ChannelCntrClass> (i));
        strip.setScaledPosition (1.0f, 410, 676 + 40 * i);
        // Only bars 4 to 8 get a value here. Bar 8 of the second strip, for example, gets (232 +
        // 50) % 128 = 26.
        for (int bar = 4; bar <= 8; ++bar)
            strip.setControllerValue (bar, (juce::uint8) ((bar * 29 + i * 50) % 128));
    }
    add (page, std::make_unique<LscrollClass>()).setStyleAndBounds (LscrollClass::vertical, 650, 676, 16, 112, LscrollClass::scrollBar);
    auto& range = add (page, std::make_unique<LscrollClass>());
    range.setStyleAndBounds (LscrollClass::vertical, 672, 676, 20, 112, LscrollClass::rangeBar);
    range.setRangeMarks (30, 80);
    add (page, std::make_unique<LscrollClass>()).setStyleAndBounds (LscrollClass::horizontal, 700, 676, 160, 16, LscrollClass::scrollBar);
    add (page, std::make_unique<LscrollClass>()).setStyleAndBounds (LscrollClass::horizontal, 700, 698, 160, 24, LscrollClass::dragSurface);
    auto& keys = add (page, std::make_unique<ZoneKeyClass> (341, 1));
    // The width repeats the one given to the constructor, here 341 and below 505, so change both
    // together.
    keys.setScaledBounds (1.0f, 660, 760, 341, 14);
    keys.setKeyRange (36, 84);
    auto& wide = add (page, std::make_unique<ZoneKeyClass> (505, 1));
    wide.setScaledBounds (1.0f, 30, 640, 505, 34);
    wide.setKeyRange (48, 72);
    auto& label = add (page, std::make_unique<WynLabel>());
    label.setup ("VX9 LT: ON-LINE", "Arial", 12.0f, (int) 0xFF71ADFF, 0, 36);
    label.setStatusColours();
    label.setBounds (870, 676, 130, 20);
    auto& bar = add (page, std::make_unique<progBarSM> (8, 300, 24));
    bar.setTopLeftPosition (560, 640);
    bar.setStep (5);
    add (page, std::make_unique<RenameCnt> (780, 730, "Grand Piano"));
    add (page, std::make_unique<Message_Box> ("Delete zone 3?", deleteZoneQuestion, 620, 300, 300, 140));
});

/** The framework, for the benchmarks that do without the kit page's link. */
void framework()
{
    // Being a function's static, it starts the framework on the first call only and holds it until
    // the program exits. JUCE counts these initialisers, so one held elsewhere at the same time
    // does no harm.
    static juce::ScopedJuceInitialiser_GUI initialised;
}
} // namespace

// The mixer's case: every 60 ms each of 16 meters falls by one step and is repainted.
static void BM_SixteenMetersDecayTick (benchmark::State& st)
{
    // This comes before the first meter, since components and timers need the framework running.
    framework();
    std::vector<std::unique_ptr<Vu_Meter>> meters;
    // Each meter is 5 pixels wide on a pitch of 9, so the last one covers columns 135 to 139 of
    // the 144.
    juce::Image image (juce::Image::ARGB, 16 * 9, 109, false);
    for (int i = 0; i < 16; ++i)
    {
        meters.push_back (std::make_unique<Vu_Meter>());
        meters.back()->setSize (5, 109);
    }
    for (auto _ : st)
    {
        // Every iteration starts again from the full level, so the same step from 127 is measured
        // each time and the meters never run down to empty. The refill itself is left out of the
        // time.
        st.PauseTiming();
        for (auto& m : meters)
            m->setLevel (127);
        st.ResumeTiming();
        juce::Graphics g (image);
        for (int i = 0; i < 16; ++i)
        {
            // The callback is called directly because no message loop runs here to deliver the
            // timer's own ticks, and waiting 60 ms for one would swamp the measurement.
            meters[(size_t) i]->timerCallback();
            // setOrigin adds to the current origin and the clip can only shrink, so both must be
            // undone after each meter. Without this the third meter would land at 0 + 9 + 18 = 27
            // instead of 18, outside the clip left by the first.
            juce::Graphics::ScopedSaveState save (g);
            g.setOrigin (9 * i, 0);
            g.reduceClipRegion (meters[(size_t) i]->getLocalBounds());
            meters[(size_t) i]->paintEntireComponent (g, true);
        }
        // This makes the compiler treat the image's memory as read, so the painting can't be
        // dropped as unused.
        benchmark::ClobberMemory();
    }
    for (auto& m : meters)
        m->stopTimer();
}
BENCHMARK (BM_SixteenMetersDecayTick)->Unit (benchmark::kMillisecond);

// The controllers page's case: all 16 channel strips at scale 1.0, repainted whole.
static void BM_SixteenChannelStripsRepaint (benchmark::State& st)
{
    framework();
    std::vector<std::unique_ptr<ChannelCntrClass>> strips;
    for (int i = 0; i < 16; ++i)
    {
        strips.push_back (std::make_unique<ChannelCntrClass> (i));
        // All strips may share one position, since painting uses a component's own coordinates and
        // the loop below sets the origin for each.
        strips.back()->setScaledPosition (1.0f, 0, 0);
        // All 13 values of a strip are set, unlike on the kit page, and they differ from strip to
        // strip: the last one of strip 15 is (444 + 165) % 128 = 97.
        for (int e = 0; e < 13; ++e)
            strips.back()->setControllerValue (e, (juce::uint8) ((e * 37 + i * 11) % 128));
    }
    juce::Image image (juce::Image::ARGB, 2 * 230, 8 * 80, false);
    for (auto _ : st)
    {
        juce::Graphics g (image);
        for (int i = 0; i < 16; ++i)
        {
            juce::Graphics::ScopedSaveState save (g);
            // Strips fill two columns row by row, and the integer division gives the row: strip 15
            // goes to x 230, y 560, the last cell of the 460 x 640 image.
            g.setOrigin (230 * (i % 2), 80 * (i / 2));
            g.reduceClipRegion (strips[(size_t) i]->getLocalBounds());
            strips[(size_t) i]->paintEntireComponent (g, true);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK (BM_SixteenChannelStripsRepaint)->Unit (benchmark::kMillisecond);

