// A bulk receive of the whole factory library from the simulated instrument at full speed,
// through the real transfer panel, reply buffer, input path and message loop: one range run
// per indexed type over every number its bank indexes, so that most requests are refused.
// Prints the bytes the simulator sent and the time the cable would take for them, the
// program's CPU time (the process's less the simulator's reply building), the wall time,
// the ratio of the program's CPU time to the cable time (aim: below 1%) and the peak
// resident memory before and after (aim: the run adds less than 16 MB). Fails loudly when
// a received object differs from the simulator's.

#include "link/MidiCntrState.h"
#include "link/MidiDevices.h"
#include "link/ProgBar.h"
#include "sim/HeadlessLink.h"
#include "sim/SimulatedInstrument.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace
{
/** Peak resident memory in MB, where the system tells it. */
double peakResidentMB()
{
   #if JUCE_LINUX
    juce::StringArray lines;
    juce::File ("/proc/self/status").readLines (lines);
    for (const auto& line : lines)
        if (line.startsWith ("VmHWM:"))
            return line.fromFirstOccurrenceOf (":", false, false).trim().getDoubleValue() / 1024.0;
   #endif
    return 0.0;
}

double processCpuSeconds() { return (double) std::clock() / CLOCKS_PER_SEC; }

struct Range
{
    int type, first, last;
};
constexpr Range ranges[] = { { 138, 1, 8191 }, { 155, 1, 8191 }, { 163, 1, 8191 }, { 164, 1, 8191 },
                             { 156, 1, 8192 }, { 133, 1, 8192 }, { 103, 1, 127 } };
} // namespace

int main()
{
    const HeadlessLink::Folder folder ("vx9lt-bench-bulk-receive");
    juce::ScopedJuceInitialiser_GUI framework;
    auto sim = SimulatedInstrument::install();
    sim->getTransferServer().setPace (SimTransferServer::Pace::instant);
    sim->setKeepsReceived (false);
    auto& memory = sim->getObjectMemory();

    int faults = 0;
    {
        MidiCntrState state;
        state.selectInputPort (1);
        state.selectOutputPort (1);
        if (! sim->isInputOpen() || ! sim->isOutputOpen())
        {
            std::fprintf (stderr, "the simulator's ports did not open\n");
            return 1;
        }
        auto& fifo = state.getReplyBuffer();
        state.transferRouting = true;
        ProgBar panel (state, 1024, 704);

        const double peakBefore = peakResidentMB();
        const double cpuBefore = processCpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        // The runs follow one another from the message loop itself, which blocks between
        // messages as the application's does.
        struct Driver : juce::ChangeListener
        {
            Driver (FIFO_Class& f, ProgBar& p) : fifo (f), panel (p) { fifo.addChangeListener (this); }
            ~Driver() override { fifo.removeChangeListener (this); }
            void startNext()
            {
                const auto& r = ranges[next++];
                panel.startTransfer (r.type, 2012, false);
                panel.fromBox.setText (juce::String (r.first), false);
                panel.toBox.setText (juce::String (r.last), false);
                panel.startRange();
            }
            void changeListenerCallback (juce::ChangeBroadcaster*) override
            {
                if (fifo.run.active)
                    return;
                if (next < std::size (ranges))
                    startNext();
                else
                    juce::MessageManager::getInstance()->stopDispatchLoop();
            }
            FIFO_Class& fifo;
            ProgBar& panel;
            size_t next = 0;
        } driver (fifo, panel);
        driver.startNext();
        juce::MessageManager::getInstance()->runDispatchLoop();
        const int requests = fifo.requestsSent;
        const double wall = std::chrono::duration<double> (std::chrono::steady_clock::now() - wallBefore).count();
        const double cpu = processCpuSeconds() - cpuBefore - sim->getTransferServer().getReplyBuildSeconds();
        const double peakAfter = peakResidentMB();
        const auto bytes = sim->getTransferServer().getBytesServed();
        const double cableSeconds = (double) bytes / SimTransferServer::cableBytesPerSecond;

        for (const auto& r : ranges)
        {
            const auto& bank = *state.model.getBank (r.type);
            const int tail = r.type == 156 ? 20 : 0;
            for (int n = r.first; n <= r.last; ++n)
            {
                const auto expected = memory.getObject (r.type, n);
                const bool same = expected.isEmpty() ? ! bank.exists (n)
                                                     : bank.copyEntryRange (n, 0, bank.getEntrySize (n) + tail) == expected;
                if (! same && ++faults <= 10)
                    std::fprintf (stderr, "MISMATCH: type %d number %d differs from the simulator's object\n", r.type, n);
            }
        }

        std::printf ("bulk receive of the factory library: %d requests, %d runs\n", requests, (int) std::size (ranges));
        std::printf ("  simulator sent          %10lld bytes; the cable needs %.1f s for them\n", (long long) bytes, cableSeconds);
        std::printf ("  program CPU time        %10.3f s (process less %.3f s of reply building)\n", cpu,
                     sim->getTransferServer().getReplyBuildSeconds());
        std::printf ("  wall time               %10.3f s\n", wall);
        std::printf ("  CPU / cable time        %10.3f %%   (aim: below 1%%)\n", 100.0 * cpu / cableSeconds);
        std::printf ("  peak resident memory    %10.1f MB before, %.1f MB after: +%.1f MB (aim: below 16 MB)\n", peakBefore,
                     peakAfter, peakAfter - peakBefore);
        state.transferRouting = false;
        state.saveStateAndClosePorts();
    }
    sim->uninstall();
    if (faults > 0)
    {
        std::fprintf (stderr, "FAILED: %d received objects differ from the simulator's\n", faults);
        return 1;
    }
    return 0;
}
