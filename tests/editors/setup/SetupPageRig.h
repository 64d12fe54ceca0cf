#pragma once

#include "kit/ControlProbes.h"
#include "kit/SentBursts.h"
#include "model/SetupBuilder.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <initializer_list>
#include <utility>
#include <vector>

/** A link over the simulator, both holding the same setup of `zones` zones: what a page
    sends is applied by the simulator to its multi, and what it asks for comes back. */
struct SetupPageRig : SimulatorLink
{
    explicit SetupPageRig (int zones = 5) { loadSetup (zones); }

    void loadSetup (int zones)
    {
        auto specs = SetupBuilder::variedZones (zones);
        const auto setup = SetupBuilder::buildSetup ("Pages", specs);
        const juce::MemoryBlock bytes (setup.bytes.data(), setup.bytes.size());
        sim->getMultiBuffer().setSetup (bytes);
        multi().loadSetupBytes (bytes);
    }

    ObjMultiClass& multi() { return *state->model.multiEdit; }

    /** Status 2 (active) for zones 0 to count - 1. */
    void activateZones (int count)
    {
        for (int z = 0; z < count; ++z)
            setFields (z, { { 2, 2 } });
    }

    /** Zone fields (parameter, value) of zone z in the link's edit buffer. */
    void setFields (int z, std::initializer_list<std::pair<int, int>> fields)
    {
        for (const auto& [p, v] : fields)
            multi().setParameter (z, p, 43, v);
    }

    /** Zone field p of zone z in the simulator's current multi. */
    int simulatorField (int z, int p)
    {
        juce::CriticalSection lock;
        ObjMultiClass copy (lock);
        copy.loadSetupBytes (sim->getMultiBuffer().getSetup());
        return copy.getParameter (z, p, 43);
    }

    /** The bursts the action sent, after the change messages it caused have run. */
    template <typename Action>
    std::vector<SentBurst> burstsDuring (Action&& action)
    {
        return burstsOf (receivedDuring ([&] {
            action();
            runMessageLoopFor (5);
        }));
    }

    /** The zones the simulator was asked for since it was last cleared, in order (all that
        the link sent before the call). */
    std::vector<int> requestedZones()
    {
        std::vector<int> zones;
        for (const auto& m : receivedUpToMarker())
            if (m.size() == 13 && m[0] == 0xF0 && m[5] == 11 && m[9] == 2)
                zones.push_back (m[10]);
        return zones;
    }
};
