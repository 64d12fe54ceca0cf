#pragma once

#include "SetupPageRig.h"
#include "link/FIFO_Class.h"
#include "model/BigEndian.h"

/** The setup pages' rig with the tempo word of zone 0 set on both sides, and readers of
    what the simulator's multi holds in its common block and tempo word. */
struct SetupCommonRig : SetupPageRig
{
    explicit SetupCommonRig (int zones = 5, int tempoWord = 12000) : SetupPageRig (zones) { setTempoWord (tempoWord); }

    /** Zone 0's tempo word (tempo × 100 + fraction) in the setup on both sides. */
    void setTempoWord (int word)
    {
        auto bytes = sim->getMultiBuffer().getSetup();
        int arpBase = 0;
        {
            const juce::ScopedLock sl (multi().getLock());
            arpBase = multi().getZone (0)->getArpBase();
        }
        ASSERT_GT (arpBase, 0);
        BigEndian::write (BigEndian::bytes (bytes), bytes.getSize(), ObjMultiClass::commonSize + arpBase + 16, 2, (juce::uint32) word);
        sim->getMultiBuffer().setSetup (bytes);
        multi().loadSetupBytes (bytes);
    }

    /** A parameter by object id, for zone z, of the simulator's current multi. */
    int simulatorParameter (int objectId, int parameter, int z = 0)
    {
        juce::CriticalSection lock;
        ObjMultiClass copy (lock);
        copy.loadSetupBytes (sim->getMultiBuffer().getSetup());
        return copy.getParameter (z, parameter, objectId);
    }

    int simulatorTempoWord()
    {
        juce::CriticalSection lock;
        ObjMultiClass copy (lock);
        copy.loadSetupBytes (sim->getMultiBuffer().getSetup());
        return copy.getZone (0)->getArpField (17);
    }

    /** Asks the simulator for the master object and waits until its tempo has arrived. */
    void receiveMaster()
    {
        state->sendObjectMessage (FIFO_Class::buildMasterRequest());
        EXPECT_TRUE (runMessageLoopUntil ([&] { return state->model.master->getTempo() != 0; }, 5000));
    }

    /** Every message the link sent since the simulator was last cleared, up to now. */
    std::vector<Bytes> requests()
    {
        std::vector<Bytes> out;
        for (const auto& m : receivedUpToMarker())
            if (! m.empty() && m[0] == 0xF0)
                out.push_back (m);
        return out;
    }
};
