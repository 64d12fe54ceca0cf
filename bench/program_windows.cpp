// From the program editor's request to a shown 32-layer program, through the simulated
// instrument at full speed and the real input path and message loop: prints the bytes of
// the answer with the time the cable would take for them, the time until the layer list
// shows all 32 rows (aim: under 50 ms beyond the cable's time, which is not spent here),
// and how many refreshes ran against how many message-loop turns it took (aim: at most one
// refresh a turn).
#include "editors/program/ProgramEdit.h"
#include "link/PlugLTAudioProcessor.h"
#include "model/ProgramLayout.h"
#include "sim/HeadlessLink.h"
#include "sim/SimProgramEditBuffers.h"
#include "sim/SimulatedInstrument.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
constexpr int benchChannel = 2, benchLayers = 32, runs = 9;

/** Stored program 1's common bytes with 32 copies of its first layer, named "<tag> <n>". */
juce::MemoryBlock benchProgram (MidiCntrState& state, const juce::String& tag)
{
    const auto base = state.model.programBank->bank.copyEntry (1);
    juce::MemoryBlock program ((size_t) ProgramLayout::layerOffset (benchLayers) + 1, true);
    program.copyFrom (base.getData(), 0, (size_t) juce::jmin ((int) base.getSize(), ProgramLayout::firstLayer));
    program[(size_t) ProgramLayout::layerCountByte] = (char) benchLayers;
    for (int l = 0; l < benchLayers; ++l)
    {
        program.copyFrom (static_cast<const char*> (base.getData()) + ProgramLayout::firstLayer, ProgramLayout::layerOffset (l),
                          (size_t) ProgramLayout::layerSize);
        const auto name = (tag + " " + juce::String (l + 1)).paddedRight (' ', ProgramLayout::nameLength);
        program.copyFrom (name.toRawUTF8(), ProgramLayout::layerOffset (l) + ProgramLayout::layerNameStart, (size_t) ProgramLayout::nameLength);
    }
    return program;
}

bool showsAllRows (ProgramEdit& window, const juce::String& tag)
{
    for (int l = 0; l < benchLayers; ++l)
        if (! window.layerList->rows[l]->isVisible() || window.layerList->rows[l]->getName().trimEnd() != tag + " " + juce::String (l + 1))
            return false;
    return true;
}
} // namespace

int main()
{
    const HeadlessLink::Folder folder ("vx9lt-bench-program-windows");
    juce::ScopedJuceInitialiser_GUI framework;
    auto sim = SimulatedInstrument::install();
    sim->setKeepsReceived (false);
    int faults = 0;
    {
        PlugLTAudioProcessor processor;
        auto& state = processor.getState();
        state.selectInputPort (1);
        state.selectOutputPort (1);
        if (! sim->isInputOpen() || ! sim->isOutputOpen())
        {
            std::printf ("the simulated instrument's ports did not open\n");
            return 1;
        }
        ProgramEdit window (processor);
        std::vector<double> times;
        std::vector<int> refreshes, turns;
        size_t answerBytes = 0;
        for (int run = 0; run < runs; ++run)
        {
            const juce::String tag ("Run" + juce::String (run));
            state.model.programEdit[benchChannel]->setProgramData (benchProgram (state, "Old"));
            const auto program = benchProgram (state, tag);
            sim->getProgramEditBuffers().setProgram (benchChannel, program);
            answerBytes = 0;
            for (const auto& part : SimProgramEditBuffers::editBufferParts (benchChannel, program))
                answerBytes += part.size();
            window.hideEditor();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

            const int before = window.getNumRefreshes();
            int loopTurns = 0;
            const auto start = std::chrono::steady_clock::now();
            window.showForChannel (benchChannel, 16, 64, 992, 704);
            const auto deadline = start + std::chrono::seconds (10);
            while (! showsAllRows (window, tag) && std::chrono::steady_clock::now() < deadline)
            {
                juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
                ++loopTurns;
            }
            const double ms = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count();
            if (! showsAllRows (window, tag))
            {
                std::printf ("run %d: the layer list did not show the 32 layers\n", run);
                ++faults;
            }
            times.push_back (ms);
            // The refresh of the opening itself does not count as an answer's.
            refreshes.push_back (window.getNumRefreshes() - before - 1);
            turns.push_back (loopTurns);
        }
        window.hideEditor();
        std::sort (times.begin(), times.end());
        std::printf ("answer of a 32-layer program: %zu bytes, %.0f ms at the cable's pace (3125 bytes/s)\n", answerBytes,
                     (double) answerBytes * 1000.0 / 3125.0);
        std::printf ("request to 32 rows shown at full speed: median %.2f ms, best %.2f ms, worst %.2f ms over %d runs (aim: under 50 ms)\n",
                     times[times.size() / 2], times.front(), times.back(), runs);
        for (int run = 0; run < runs; ++run)
            std::printf ("  run %d: %d refreshes for the answer in %d message-loop waits (aim: at most one refresh a turn)\n", run,
                         refreshes[(size_t) run], turns[(size_t) run]);
        state.saveStateAndClosePorts();
    }
    sim->uninstall();
    return faults == 0 ? 0 : 1;
}
