#pragma once

#include "link/MidiCntrState.h"
#include "sim/SimulatedInstrument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

/** What the simulator received up to a marker that the link sends after everything else
    (marker left out): all that the link sent before this call. */
inline std::vector<std::vector<juce::uint8>> simulatorReceivedUpToMarker (SimulatedInstrument& sim, MidiCntrState& state)
{
    const std::vector<juce::uint8> marker { 0xBF, 0x01, 0x55 };
    // A marker an earlier call waited for may still stand last in the list: only one more
    // than there were says that this call's marker came.
    const auto countMarkers = [&] (const std::vector<std::vector<juce::uint8>>& m) { return std::count (m.begin(), m.end(), marker); };
    const auto before = countMarkers (sim.getReceivedMessages());
    state.sendModWheel (16, 0x55);
    for (int i = 0; i < 500; ++i)
    {
        const auto m = sim.getReceivedMessages();
        if (! m.empty() && m.back() == marker && countMarkers (m) > before)
            return { m.begin(), m.end() - 1 };
        sim.waitForReceivedMessages (m.size() + 1, 10);
    }
    ADD_FAILURE() << "the marker never reached the simulator";
    return {};
}

/** What the link sent to the simulator during the action. The simulator's answers are let
    reach the link, and what the link sent before is let arrive (behind a marker of its own),
    before the count starts. */
inline std::vector<std::vector<juce::uint8>> simulatorReceivedDuring (SimulatedInstrument& sim, MidiCntrState& state,
                                                                     const std::function<void()>& action)
{
    sim.waitUntilDelivered (5000);
    sim.clearReceived();
    simulatorReceivedUpToMarker (sim, state);
    sim.clearReceived();
    action();
    return simulatorReceivedUpToMarker (sim, state);
}

/** A link whose input and output are the simulated instrument's port pair: what the
    simulator sends reaches the link's real input callback on the simulator's thread. */
class SimulatorLink
{
public:
    using Bytes = std::vector<juce::uint8>;

    SimulatorLink() : sim (SimulatedInstrument::install()), state (std::make_unique<MidiCntrState>())
    {
        state->selectInputPort (1);
        state->selectOutputPort (1);
        EXPECT_TRUE (sim->isInputOpen());
        EXPECT_TRUE (sim->isOutputOpen());
    }

    ~SimulatorLink()
    {
        state->saveStateAndClosePorts();
        state.reset();
        sim->uninstall();
    }

    /** Delivers the bytes as the given pieces and waits until the link has had them all. */
    void deliver (const Bytes& bytes, const std::vector<size_t>& pieces = {})
    {
        sim->sendBytesToHost (bytes, pieces);
        ASSERT_TRUE (sim->waitUntilDelivered (5000));
    }

    struct Events
    {
        std::vector<juce::uint32> words;
        std::vector<juce::uint64> pairs;
    };

    Events takeEvents()
    {
        juce::Array<juce::uint32> w;
        juce::Array<juce::uint64> p;
        state->takeEvents (w, p);
        return { { w.begin(), w.end() }, { p.begin(), p.end() } };
    }

    /** Lets everything the link sent reach the simulator, and every answer of the simulator
        reach the link: what its thread does then cannot land in the middle of what follows. */
    void settle()
    {
        receivedUpToMarker();
        ASSERT_TRUE (sim->waitUntilDelivered (5000));
    }

    /** The messages the simulator received from the link once `count` have come (or the timeout). */
    std::vector<Bytes> received (size_t count)
    {
        sim->waitForReceivedMessages (count, 5000);
        return sim->getReceivedMessages();
    }

    /** What the simulator received up to a marker sent after everything else (marker left
        out): all that the link sent before this call. */
    std::vector<Bytes> receivedUpToMarker() { return simulatorReceivedUpToMarker (*sim, *state); }
    std::vector<Bytes> receivedDuring (const std::function<void()>& action) { return simulatorReceivedDuring (*sim, *state, action); }

    std::shared_ptr<SimulatedInstrument> sim;
    std::unique_ptr<MidiCntrState> state;
};
