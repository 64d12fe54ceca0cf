// The PRESET BANK page: choosing a slot (the preview filled from the slot's record, then the
// list and the preview repainted into images; the aim is under 2 ms), and the longest wait
// of a host thread's getStateInformation while the message thread runs SET CURRENT in a
// loop (the aim is under 1 ms).

#include "browsers/Plugin_Bank.h"
#include "link/PlugLTAudioProcessor.h"
#include "sim/HeadlessLink.h"

#include <benchmark/benchmark.h>

#include <juce_events/juce_events.h>

#include <atomic>
#include <chrono>
#include <thread>

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
/** Made after the framework starts and deleted before it stops (see main). */
std::unique_ptr<PlugLTAudioProcessor> benchProcessor;
std::unique_ptr<Plugin_Bank> benchPage;

Plugin_Bank& bankPage()
{
    if (benchPage == nullptr)
    {
        benchProcessor = std::make_unique<PlugLTAudioProcessor>();
        benchPage = std::make_unique<Plugin_Bank> (benchProcessor.get());
        benchPage->setSize (1024, 676);
    }
    return *benchPage;
}

void BM_ChooseSlot (benchmark::State& state)
{
    auto& page = bankPage();
    auto& list = page.getList();
    auto& preview = page.getPreview();
    juce::Image listImage (juce::Image::ARGB, list.getWidth(), list.getHeight(), true);
    juce::Image previewImage (juce::Image::ARGB, 340, 520, true);
    int slot = 0;
    for (auto _ : state)
    {
        slot = (slot + 7) % 17; // rows the list shows
        list.selectRow (slot);
        page.changeListenerCallback (&list);
        juce::Graphics lg (listImage);
        list.paintEntireComponent (lg, true);
        juce::Graphics pg (previewImage);
        preview.paintEntireComponent (pg, true);
    }
}

void BM_HostWaitDuringSetCurrent (benchmark::State& state)
{
    auto& page = bankPage();
    auto& processor = *benchProcessor;
    double longestMs = 0.0;
    long chunks = 0, over1ms = 0;
    for (auto _ : state)
    {
        std::atomic<bool> stop { false };
        double longest = 0.0;
        long taken = 0, slow = 0;
        std::thread host ([&] {
            while (! stop.load())
            {
                juce::MemoryBlock chunk;
                const auto start = std::chrono::steady_clock::now();
                processor.getStateInformation (chunk);
                const double ms = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();
                longest = std::max (longest, ms);
                slow += ms > 1.0 ? 1 : 0;
                ++taken;
            }
        });
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (500);
        int round = 0;
        while (std::chrono::steady_clock::now() < end)
        {
            page.getList().selectRow (round % 64);
            page.changeListenerCallback (&page.getList());
            page.libButtonClicked (nullptr, Plugin_Bank::setCurrentId);
            page.getPanel()->editor.setText ("Take " + juce::String (round++));
            page.textInputFinished (Plugin_Bank::setCurrentId, TextInputCont::okId);
        }
        stop = true;
        host.join();
        longestMs = std::max (longestMs, longest);
        chunks += taken;
        over1ms += slow;
    }
    state.counters["longest_wait_ms"] = longestMs;
    state.counters["host_chunks"] = (double) chunks;
    // On a loaded machine the longest wait is mostly the host thread waiting for a core.
    state.counters["waits_over_1ms"] = (double) over1ms;
}
} // namespace

BENCHMARK (BM_ChooseSlot)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_HostWaitDuringSetCurrent)->Unit (benchmark::kMillisecond)->Iterations (4);

int main (int argc, char** argv)
{
    // The program's files go to a folder of its own, never the user's.
    const HeadlessLink::Folder folder ("vx9lt-bench-preset_bank");
    {
        juce::ScopedJuceInitialiser_GUI framework;
        benchmark::Initialize (&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        benchPage.reset();
        if (benchProcessor != nullptr)
            benchProcessor->getState().saveStateAndClosePorts();
        benchProcessor.reset();
    }
    return 0;
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
