#pragma once

#include "SimCommandFile.h"

#include <memory>

class MidiCntrState;
class TestDriveListener;

/** Puts the simulated instrument on the application's MIDI port lists. */
class SimulatorPorts
{
public:
    /** Lists the simulator among the MIDI devices (before the link opens its ports). */
    static void install();
    /** When neither port named in the port file is open and the machine has no real pair
        to try, opens the simulator's pair at once (the port file is left as it is).
        Otherwise the start-up scan tries every real pair and opens the simulator's last. */
    static void openWhenNoDeviceOpen (MidiCntrState& state);
    /** Chooses the pace of the simulator's transfer replies and of the parts of its multi
        edit buffer: at once, or (by default) at the cable's 3125 bytes per second, as the
        instrument answers. */
    static void setInstantTransfers (bool instant);
    /** Leaves every request for a part of the multi edit buffer unanswered. */
    static void setSilentSetupParts (bool silent);
    /** Where the simulator's "probe", "selector-edit", "setup-button" and "compare-multi"
        commands go (called on the simulator's thread); nullptr drops them. The simulator
        holds it until it is replaced or the simulator is removed. */
    static void setTestDrive (std::shared_ptr<TestDriveListener> drive);
    /** Records "multi-compare <edit buffer's zone count> <instrument's zone count> <same |
        differ z ...>": whether every zone of the link's multi edit buffer holds the bytes of
        the instrument's, the zones that do not listed. Nothing without the simulator. */
    static void recordMultiComparison (MidiCntrState& state);
    /** Takes the simulator off the lists and stops it. */
    static void remove();
};
