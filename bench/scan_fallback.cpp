// A start with one silent real port pair, as the main window starts (without the window):
// without the simulator, the time until the device scan gives up on the pair (the help
// text); with it, the time until the simulator's pair is open and until the footer says it
// is on line. The simulator is opened on the step that would otherwise end the scan, so
// each figure is printed with its ratio to the scan's own time measured in the same run;
// the aim is the simulator open at a ratio of 1.1 or less.
//     build/bench/bench_scan_fallback [runs]

#include "../tests/support/TestDevicePairs.h"
#include "link/DeviceIdentity.h"
#include "link/MidiDevices.h"
#include "link/PlugLTAudioProcessor.h"
#include "shell/AboutPanel.h"
#include "shell/AppFoot.h"
#include "shell/MainComp.h"
#include "sim/HeadlessLink.h"
#include "sim/SimulatorPorts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
struct Times
{
    double scanEnded = -1.0, simulatorOpen = -1.0, footerOnLine = -1.0;
};

/** One start, timed from before the processor is built, until it has settled. */
Times startOnce (bool withSimulator)
{
    MidiCntrState::getPortSettingsFile().deleteFile();
    auto silent = TestDevicePairs::install (1, "Silent");
    if (withSimulator)
        SimulatorPorts::install();
    Times times;
    const double start = juce::Time::getMillisecondCounterHiRes();
    {
        PlugLTAudioProcessor processor;
        auto& state = processor.getState();
        if (withSimulator)
            SimulatorPorts::openWhenNoDeviceOpen (state);
        MainComp hub (processor);
        const juce::String online = juce::String (DeviceIdentity::simulatedDevice) + ": ON-LINE";
        while (juce::Time::getMillisecondCounterHiRes() - start < 20000.0)
        {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
            const double now = juce::Time::getMillisecondCounterHiRes() - start;
            const auto* ports = state.getPortPair();
            if (times.simulatorOpen < 0.0 && ports->inputOpen && MidiDevices::isSimulatedInput (ports->inputIndex))
                times.simulatorOpen = now;
            if (hub.footer->statusText == online)
            {
                times.footerOnLine = now;
                break;
            }
            const auto* scan = hub.aboutPanel != nullptr ? hub.aboutPanel->scanPanel.get() : nullptr;
            if (scan != nullptr && scan->notConnected && ! scan->isTimerRunning())
            {
                times.scanEnded = now;
                break;
            }
        }
    }
    SimulatorPorts::remove();
    silent->uninstall();
    return times;
}

double median (std::vector<double> v)
{
    std::sort (v.begin(), v.end());
    return v.empty() ? -1.0 : v[v.size() / 2];
}
} // namespace

int main (int argc, char** argv)
{
    const HeadlessLink::Folder folder ("vx9lt-bench-scan-fallback");
    juce::ScopedJuceInitialiser_GUI framework;
    const int runs = argc > 1 ? juce::jmax (1, juce::String (argv[1]).getIntValue()) : 3;
    std::vector<double> scan, open, online;
    for (int i = 0; i < runs; ++i)
    {
        const auto without = startOnce (false);
        const auto with = startOnce (true);
        if (without.scanEnded < 0.0 || with.simulatorOpen < 0.0 || with.footerOnLine < 0.0)
        {
            std::fprintf (stderr, "a start did not settle\n");
            return 1;
        }
        scan.push_back (without.scanEnded);
        open.push_back (with.simulatorOpen);
        online.push_back (with.footerOnLine);
    }
    const double s = median (scan), o = median (open), f = median (online);
    std::printf ("start with one silent real pair, median of %d runs, ms from start   ratio to the scan\n", runs);
    std::printf ("  without the simulator: the scan gives up  %8.1f\n", s);
    std::printf ("  with it: the simulator's pair open        %8.1f   %6.2f (aim: 1.1 or less)\n", o, o / s);
    std::printf ("  with it: the footer names the simulator   %8.1f   %6.2f\n", f, f / s);
    return 0;
}
