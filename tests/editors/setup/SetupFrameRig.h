#pragma once

#include "SetupPageRig.h"
#include "editors/setup/SetupEdit.h"

#include <memory>

/** The frame over the rig's link, as big as the hub gives it, on a clock of the test's. */
struct FrameRig : SetupPageRig
{
    explicit FrameRig (int zones = 5) : SetupPageRig (zones)
    {
        editor = std::make_unique<SetupEdit> (*state);
        editor->clock = [this] { return now; };
        editor->setBounds (16, 64, 992, 704);
        // The frame asks for zone 0 at once: its answer is in and handled before a test begins.
        receivedUpToMarker();
        EXPECT_TRUE (sim->waitUntilDelivered (5000));
        runMessageLoopFor (20);
        sim->clearReceived();
    }

    int barsOnTheFrame() const
    {
        int bars = 0;
        for (auto* child : editor->getChildren())
            bars += dynamic_cast<progBarSM*> (child) != nullptr ? 1 : 0;
        return bars;
    }

    /** What the frame sent the simulator while the action ran and its answers came in. */
    template <typename Action>
    std::vector<Bytes> sentDuring (Action&& action, int loopMs = 20)
    {
        return simulatorReceivedDuring (*sim, *state, [&] {
            action();
            EXPECT_TRUE (sim->waitUntilDelivered (5000));
            runMessageLoopFor (loopMs);
        });
    }

    juce::uint32 now = 1000;
    std::unique_ptr<SetupEdit> editor;
};

inline juce::MemoryBlock zoneBytes (ObjMultiClass& multi, int z)
{
    juce::MemoryBlock bytes;
    multi.getZoneData (z, bytes);
    return bytes;
}
