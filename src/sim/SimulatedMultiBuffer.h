#pragma once

#include "SimMultiBursts.h"
#include "SimTransferServer.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

class SimObjectMemory;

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
        does, and names what it stored: "setup-zone <zone> <field> <value>". An address it
        does not know, a field the zone does not store and a zone the multi does not have
        change nothing. */
    juce::StringArray applyBurst (const SimMultiBursts::Address& address, int value,
                                  const std::function<const SimObjectMemory&()>& memory);

    /** Whether the message sends one zone: command 11, part 2, sub-part z, operation 1, the
        zone's bytes packed 7 in 8. */
    static bool isZoneStore (const std::vector<juce::uint8>& message);
    /** Puts the sent zone in place of zone z of the current multi, as it was sent (its
        length may differ), and names it: "setup-zone-stored <zone> <length> <layout>",
        the layout "older" when its final block still waits to be reordered, else
        "converted". A zone the multi does not have, or no bytes, change nothing. */
    juce::String storeZone (const std::vector<juce::uint8>& message, const SimObjectMemory& memory);

    // How requests for parts are answered (multi selects are never answered) ---------------
    /** At once (the default), at the cable's pace, or held as transfer replies are. */
    void setPace (SimTransferServer::Pace pace);
    SimTransferServer::Pace getPace() const;
    void setSilent (bool silent);
    /** The next request for the part (sub-part: the zone) gets no reply; the one after does. */
    void dropNextReply (int part, int subPart);

private:
    std::vector<juce::uint8> partData (int part, int subPart) const;
    /** Where zone z lies in the setup: (start, length); length 0 when it is not there. */
    std::pair<size_t, size_t> zoneRange (int z) const;
    /** Until a multi select names another, the instrument plays setup 1. */
    void loadFirstSetupWhenEmpty (const SimObjectMemory& memory);

    mutable juce::CriticalSection lock;
    juce::MemoryBlock setup;
    SimTransferServer::Pace pace = SimTransferServer::Pace::instant;
    bool silent = false;
    std::set<std::pair<int, int>> drops;
};
