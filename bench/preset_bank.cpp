// The PRESET BANK page: choosing a slot (the preview filled from the slot's record, then the
// list and the preview repainted into images; the aim is under 2 ms), and the longest wait
// of a host thread's getStateInformation while the message thread runs SET CURRENT in a
// loop, on the machine as it is and with every core loaded (the aim is under 0.1 ms).

#include "browsers/Plugin_Bank.h"
#include "link/PlugLTAudioProcessor.h"
#include "sim/HeadlessLink.h"

#include <benchmark/benchmark.h>

#include <juce_events/juce_events.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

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

/** The time this thread stood ready for a core, in ms, from the kernel's scheduler figures
    (0 where there are none): taken off a call's wall time, what is left is the time the call
    ran or waited on something else, such as a lock. */
class ReadyTime
{
public:
    ReadyTime()
    {
       #if JUCE_LINUX
        file = std::fopen ("/proc/thread-self/schedstat", "r");
        if (file != nullptr)
            std::setvbuf (file, nullptr, _IONBF, 0);
       #endif
    }
    ~ReadyTime()
    {
        if (file != nullptr)
            std::fclose (file);
    }
    double ms()
    {
        unsigned long long running = 0, waiting = 0;
        if (file == nullptr)
            return 0.0;
        std::rewind (file);
        return std::fscanf (file, "%llu %llu", &running, &waiting) == 2 ? (double) waiting / 1.0e6 : 0.0;
    }

private:
    std::FILE* file = nullptr;
};

/** Keeps every core busy while it lives, as a loaded machine would. */
struct MachineLoad
{
    explicit MachineLoad (int threads)
    {
        for (int i = 0; i < threads; ++i)
            workers.emplace_back ([this] {
                volatile unsigned spin = 0;
                while (! stop.load (std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    ~MachineLoad()
    {
        stop = true;
        for (auto& w : workers)
            w.join();
    }
    std::atomic<bool> stop { false };
    std::vector<std::thread> workers;
};

/** The longest wait of a host thread asking for the state, while the message thread runs
    SET CURRENT in a loop; the baseline is the same thread copying a block of the chunk's size
    of its own, in turns with the chunks, so that both meet the same load. With argument 1
    the bench loads every core itself. */
void BM_HostWaitDuringSetCurrent (benchmark::State& state)
{
    auto& page = bankPage();
    auto& processor = *benchProcessor;
    const int loadThreads = state.range (0) != 0 ? (int) std::thread::hardware_concurrency() : 0;
    std::unique_ptr<MachineLoad> load;
    if (loadThreads > 0)
        load = std::make_unique<MachineLoad> (loadThreads);

    double longestMs = 0.0, longestCallMs = 0.0, longestCopyMs = 0.0;
    long chunks = 0, overAim = 0;
    for (auto _ : state)
    {
        std::atomic<bool> stop { false };
        double longest = 0.0, longestCall = 0.0, longestCopy = 0.0;
        long taken = 0, slow = 0;
        std::thread host ([&] {
            ReadyTime ready;
            const juce::MemoryBlock own ((size_t) PlugBank::bankChunkSize, true);
            const auto timed = [&ready] (auto&& call, double& longestWall) {
                const double readyBefore = ready.ms();
                const auto start = std::chrono::steady_clock::now();
                call();
                const double wall = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();
                longestWall = std::max (longestWall, wall);
                return std::max (0.0, wall - (ready.ms() - readyBefore));
            };
            while (! stop.load())
            {
                juce::MemoryBlock chunk;
                const double ms = timed ([&] { processor.getStateInformation (chunk); }, longestCall);
                longest = std::max (longest, ms);
                slow += ms > 0.1 ? 1 : 0;
                ++taken;
                double unused = 0.0;
                juce::MemoryBlock copy;
                longestCopy = std::max (longestCopy, timed ([&] { copy.append (own.getData(), own.getSize()); }, unused));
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
        longestCallMs = std::max (longestCallMs, longestCall);
        longestCopyMs = std::max (longestCopyMs, longestCopy);
        chunks += taken;
        overAim += slow;
    }
    // The wait is the call's wall time less the time the thread stood ready for a core: what
    // the host lost to the plug-in, not to the machine.
    state.counters["load_threads"] = loadThreads;
    state.counters["longest_wait_ms"] = longestMs;
    state.counters["wait_vs_0.1ms_aim"] = longestMs / 0.1;
    state.counters["baseline_copy_ms"] = longestCopyMs;
    state.counters["wait_vs_copy"] = longestCopyMs > 0.0 ? longestMs / longestCopyMs : 0.0;
    state.counters["longest_call_wall_ms"] = longestCallMs;
    state.counters["host_chunks"] = (double) chunks;
    state.counters["waits_over_0.1ms"] = (double) overAim;
}
} // namespace

BENCHMARK (BM_ChooseSlot)->Unit (benchmark::kMicrosecond);
// 0: the machine as it is; 1: every core loaded by the bench itself.
BENCHMARK (BM_HostWaitDuringSetCurrent)->Unit (benchmark::kMillisecond)->Iterations (4)->ArgName ("loaded")->Arg (0)->Arg (1);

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
