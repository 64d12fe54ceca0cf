#pragma once

#include "SimAssignmentBursts.h"
#include "SimMultiBursts.h"
#include "SimTransferServer.h"
#include "SimZoneCommands.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class ObjMultiClass;
class SimObjectMemory;
class ZoneFields;

/** The simulated instrument's multi edit buffer: it holds the current multi and answers
    the requests for its parts (command 11) as the instrument does: part 0 the name and
    the setup information, part 1 the common parameters, part 2 one zone (0-15), or 16 / 17
    the common and FX settings, which both live in the common parameters. A multi select
    makes that stored setup the current one; until the first, setup 1 is. */
class SimulatedMultiBuffer
{
public:
    static constexpr juce::uint8 multiCommand = 11;
    static constexpr juce::uint8 multiSelect = 0x11;

    /** Whether the message is a multi select or a request for a part of the multi. */
    static bool handles (const std::vector<juce::uint8>& message);

    /** Takes a message that handles() accepts: a multi select loads that setup from the
        memory (an unknown number changes nothing); a request is answered. Returns the
        reply, F0 to F7, or nothing. */
    std::vector<juce::uint8> handle (const std::vector<juce::uint8>& message, const SimObjectMemory& memory);

    /** The setup the instrument currently plays (a whole setup object's bytes). */
    void setSetup (const juce::MemoryBlock& bytes);
    juce::MemoryBlock getSetup() const;

    /** The whole reply to one received message, F0 to F7; empty when the message is not
        a request for a part of the multi edit buffer or the part is not there. */
    std::vector<juce::uint8> answer (const std::vector<juce::uint8>& message) const;

    /** Applies an address burst of the setup editor to the current multi, as the instrument
        does, and names what it stored: "setup-zone <zone> <field> <value>", or for a zone's
        arpeggiator the lines of SimZoneArp::apply. An address it does not know, a field the
        zone does not store and a zone the multi does not have change nothing. */
    juce::StringArray applyBurst (const SimMultiBursts::Address& address, int value,
                                  const std::function<const SimObjectMemory&()>& memory);

    /** Applies an address burst of the setup-wide settings (SimSetupCommon) to the current
        multi and names what it stored. */
    juce::StringArray applyCommonBurst (const SimMultiBursts::Address& address, int value,
                                        const std::function<const SimObjectMemory&()>& memory);
    /** Whether the message sends one zone: command 11, part 2, sub-part z, operation 1, the
        zone's bytes packed 7 in 8. */
    static bool isZoneStore (const std::vector<juce::uint8>& message);
    /** Puts the sent zone in place of zone z of the current multi, as it was sent (its
        length may differ), and names it: "setup-zone-stored <zone> <length> <layout>",
        the layout "older" when its final block still waits to be reordered, else
        "converted". A zone the multi does not have, or no bytes, change nothing. */
    juce::String storeZone (const std::vector<juce::uint8>& message, const SimObjectMemory& memory);

    /** Carries out a zone command burst (SimZoneCommands) on the current multi and names
        what it did; nothing when the command was refused. */
    juce::String applyZoneCommand (const SimZoneCommands::Command& command, const SimObjectMemory& memory);

    /** The zones in which the edit buffer and this multi (read as the edit buffer reads a
        setup) differ: those whose bytes differ and those that only one of them has. Empty
        when both hold the same zones. Message thread: it reads through a model object. */
    juce::Array<int> differingZones (const ObjMultiClass& edited) const;

    /** What byte 67 of a whole setup's bytes says (0 when it is shorter), at most 16. */
    static int zoneCountIn (const juce::MemoryBlock& setup);
    int getZoneCount() const;

    /** Where zone z lies in a whole setup's bytes: (start, length); length 0 when it is not
        there or runs past the end. */
    static std::pair<size_t, size_t> zoneRangeIn (const juce::MemoryBlock& setup, int z);

    // How requests for parts are answered (multi selects are never answered) ---------------
    /** At once (the default), at the cable's pace, or held as transfer replies are. */
    void setPace (SimTransferServer::Pace pace);
    SimTransferServer::Pace getPace() const;
    void setSilent (bool silent);
    /** The next request for the part (sub-part: the zone) gets no reply; the one after does. */
    void dropNextReply (int part, int subPart);

private:
    std::vector<juce::uint8> partData (int part, int subPart) const;
    /** Under the lock: a zone's arpeggiator burst on the zone at (start, length). */
    juce::StringArray applyZoneArpBurst (size_t start, size_t length, const SimMultiBursts::Address& address, int value,
                                         const SimObjectMemory& memory);
    /** Where zone z lies in the setup: (start, length); length 0 when it is not there. */
    std::pair<size_t, size_t> zoneRange (int z) const;
    /** A controller, switch, riff or common field, under the lock: "<record name> [zone]
        <parameter> <value>", or nothing when the multi lacks the zone or the field. */
    juce::StringArray applyAssignmentBurst (SimAssignmentBursts::Target target, int zone, int value);
    /** Runs the edit on a copy of zone z and puts the bytes back; the edit's result, or
        nothing when the multi lacks the zone (or, when `located`, its layout is not found). */
    std::optional<int> editZone (int z, bool located, const std::function<int (ZoneFields&)>& edit);
    /** Until a multi select names another, the instrument plays setup 1. */
    void loadFirstSetupWhenEmpty (const SimObjectMemory& memory);

    mutable juce::CriticalSection lock;
    juce::MemoryBlock setup;
    SimTransferServer::Pace pace = SimTransferServer::Pace::instant;
    bool silent = false;
    std::set<std::pair<int, int>> drops;
};
