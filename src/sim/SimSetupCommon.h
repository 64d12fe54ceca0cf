#pragma once

#include "SimMultiBursts.h"

#include <juce_core/juce_core.h>

/** The setup-wide addresses of the instrument's multi: the common fields (4, 0, 0, 0, n),
    the per-zone FX columns (6, 0, 1, k, r) and the AUX items (6, 0, 0, 0, n), each stored
    where the program's multi model keeps it; and the multi's tempo word, kept with zone 0's
    arpeggiator tempo and fraction (5, 0, 5, 0, 24 and 25). */
namespace SimSetupCommon
{
struct Field
{
    int objectId = 0, parameter = 0;
};

/** The model field the address stores; objectId 0 for an address that stores nothing
    (those the instrument only records among them). */
Field fieldOf (const SimMultiBursts::Address& address);

/** Applies the burst to the setup's bytes and names what it stored: "setup-common <object>
    <parameter> <value>" (zone 0's tempo word is an arpeggiator field of the zone's own). An address it does not know, and a setup
    too short for the field, change nothing. */
juce::StringArray apply (juce::MemoryBlock& setup, const SimMultiBursts::Address& address, int value);
} // namespace SimSetupCommon
