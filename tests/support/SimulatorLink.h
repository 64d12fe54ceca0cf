#pragma once

#include "link/MidiCntrState.h"
#include "sim/SimulatedInstrument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

/** What the simulator received up to a marker that the link sends after everything else
    (marker left out): all that the link sent before this call. */
inline std::vector<std::vector<juce::uint8>> simulatorReceivedUpToMarker (SimulatedInstrument& sim, MidiCntrState& state)
{
    const std::vector<juce::uint8> marker { 0xBF, 0x01, 0x55 };
    // Markers of earlier calls may stand in the list, and the link may send more from the
    // simulator's thread behind this one: this call's marker is the next one counted.
    const auto countMarkers = [&] (const std::vector<std::vector<juce::uint8>>& m) { return std::count (m.begin(), m.end(), marker); };
    const auto before = countMarkers (sim.getReceivedMessages());
    state.sendModWheel (16, 0x55);
    for (int i = 0; i < 500; ++i)
    {
        const auto m = sim.getReceivedMessages();
        long seen = 0;
        for (size_t at = 0; at < m.size(); ++at)
            if (m[at] == marker && ++seen > before)
                return { m.begin(), m.begin() + (long) at };
        sim.waitForReceivedMessages (m.size() + 1, 10);
    }
    ADD_FAILURE() << "the marker never reached the simulator";
    return {};
}

/** Lets the link and the simulator finish their exchange: rounds of "everything the link
    sent has arrived, every answer has reached the link" until a round in which the link
    sent nothing new, since an answer may make the link ask again (the identity reply
    brings a request for the master object). What the simulator's thread does then cannot
    land in the middle of what follows. */
inline void settleSimulator (SimulatedInstrument& sim, MidiCntrState& state)
{
    auto afterLastRound = std::numeric_limits<size_t>::max();
    for (int round = 0; round < 50; ++round)
    {
        const auto upToMarker = simulatorReceivedUpToMarker (sim, state).size();
        ASSERT_TRUE (sim.waitUntilDelivered (5000));
        // Nothing came between the last round's answers and this marker: the link asked no more.
        if (upToMarker == afterLastRound)
            return;
        afterLastRound = sim.getReceivedMessages().size();
    }
    ADD_FAILURE() << "the link and the simulator never fell quiet";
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

    /** Lets the link and the simulator finish their exchange (settleSimulator). */
    void settle() { settleSimulator (*sim, *state); }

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
