// How fast the hub turns the link's events into page state, with the mixer open on a
// headless link: the latency from a post on a second thread to the page holding the new
// value, beside a bare AsyncUpdater round trip measured in the same run, and the drain of
// an arrangement's burst. Aims: the median within 2 times the bare round trip; the burst
// within one 60 Hz frame (16 ms).

#include "link/LinkEvents.h"
#include "shell/AppFoot.h"
#include "shell/ChMixerComp.h"
#include "shell/MainComp.h"
#include "sim/HeadlessLink.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

double microsecondsBetween (Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::micro> (b - a).count();
}

/** The hub, timing the moment its drain leaves the awaited state on its pages. */
class TimedHub : public MainComp
{
public:
    using MainComp::MainComp;

    void handleAsyncUpdate() override
    {
        const auto start = Clock::now();
        MainComp::handleAsyncUpdate();
        const auto end = Clock::now();
        lastDrainMicroseconds = microsecondsBetween (start, end);
        if (awaited && awaited())
        {
            reachedAt = end;
            reached = true;
        }
    }

    std::function<bool()> awaited;
    std::atomic<bool> reached { false };
    Clock::time_point reachedAt;
    double lastDrainMicroseconds = 0.0;
};

/** The framework's bare round trip: a trigger on a second thread to the update's call. */
struct BareUpdater : juce::AsyncUpdater
{
    void handleAsyncUpdate() override
    {
        reachedAt = Clock::now();
        reached = true;
    }
    std::atomic<bool> reached { false };
    Clock::time_point reachedAt;
};

/** The message loop until the flag holds; the bare updater and the hub wait the same way, so
    the loop's own wake-up time is in both figures. */
bool runUntil (const std::atomic<bool>& flag)
{
    for (int i = 0; i < 20000 && ! flag.load(); ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    return flag.load();
}

/** One timed event: `post` runs on a second thread at the start of the measurement. */
template <typename Target>
double timeOne (Target& target, const std::function<void()>& post)
{
    target.reached = false;
    Clock::time_point postedAt;
    std::thread input ([&] {
        postedAt = Clock::now();
        post();
    });
    const bool ok = runUntil (target.reached);
    input.join();
    return ok ? microsecondsBetween (postedAt, target.reachedAt) : -1.0;
}

struct Figures
{
    double median, p99;
};

Figures figuresOf (std::vector<double> v)
{
    std::sort (v.begin(), v.end());
    return { v[v.size() / 2], v[std::min (v.size() - 1, (v.size() * 99) / 100)] };
}
} // namespace

int main()
{
    const HeadlessLink::Folder folder ("vx9lt-bench-hub-routing");
    juce::ScopedJuceInitialiser_GUI framework;
    {
        PlugLTAudioProcessor processor;
        auto& state = processor.getState();
        TimedHub hub (processor);
        hub.showPage (aboutPageId, false);
        hub.showPage (mixerPageId, true);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

        BareUpdater bare;
        constexpr int count = 1000;
        std::vector<double> bareTimes, wordTimes, pairTimes;
        for (int i = 0; i < count; ++i)
        {
            bareTimes.push_back (timeOne (bare, [&] { bare.triggerAsyncUpdate(); }));

            // A connection word, alternating with the off-line one, until the footer shows it.
            const bool online = (i % 2) == 0;
            hub.awaited = [&hub, online] { return hub.footer->statusText.endsWith (online ? "ON-LINE" : "OFF-LINE"); };
            wordTimes.push_back (timeOne (hub, [&] {
                state.postDeviceEvent (LinkEvents::makeDeviceEventWord (online ? LinkEvents::connected : LinkEvents::offline,
                                                                        0, online ? 1u : 0u, 0));
            }));

            // A program row of channel 5, until the mixer's strip shows the number.
            const int value = 1 + i % 999;
            const auto expected = juce::String (value).paddedLeft ('0', 4);
            hub.awaited = [&hub, expected] { return hub.mixer->getProgramText (5).startsWith (expected + " "); };
            pairTimes.push_back (timeOne (hub, [&] { state.postControlValue (16 * 5 + 11, value); }));
        }
        const auto b = figuresOf (bareTimes), w = figuresOf (wordTimes), p = figuresOf (pairTimes);
        std::printf ("latency over %d events, microseconds     median      p99   median / bare\n", count);
        std::printf ("  bare AsyncUpdater round trip        %9.1f %9.1f\n", b.median, b.p99);
        std::printf ("  connection word to the footer       %9.1f %9.1f   %6.2f\n", w.median, w.p99, w.median / b.median);
        std::printf ("  program pair to the mixer strip     %9.1f %9.1f   %6.2f   (aim: 2 or less)\n", p.median, p.p99,
                     p.median / b.median);

        // An arrangement: every channel's 14 zone slots and the arrangement word.
        std::vector<double> drains;
        for (int run = 0; run < 20; ++run)
        {
            hub.awaited = [] { return true; };
            hub.reached = false;
            std::thread input ([&] {
                const juce::ScopedLock sl (state.stateLock);
                for (int c = 0; c < 16; ++c)
                    for (int slot = 0; slot < 14; ++slot)
                        state.postControlValue (16 * c + slot, (run + slot) % 100);
                state.postDeviceEvent (LinkEvents::makeDeviceEventWord (LinkEvents::arrangementApplied, 0, 0, 0));
            });
            input.join();
            runUntil (hub.reached);
            drains.push_back (hub.lastDrainMicroseconds);
        }
        const auto d = figuresOf (drains);
        std::printf ("arrangement burst (224 pairs + 0x0B) drain: median %.1f us, worst of 20 %.1f us (aim: 16000)\n",
                     d.median, *std::max_element (drains.begin(), drains.end()));
        hub.awaited = nullptr;
    }
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    return 0;
}
