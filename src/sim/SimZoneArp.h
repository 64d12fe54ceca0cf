#pragma once

#include "SimMultiBursts.h"

#include <juce_core/juce_core.h>

class SimObjectMemory;

/** The arpeggiator of one zone of the simulated instrument's multi. A zone carries its
    arpeggiator data from byte a + 1 on, a being its arpeggiator block's position; a step
    chain's last bytes reach into the riff block behind it. Edits go through SimArpBlocks
    on a block of 4 bytes of the zone (a - 3 .. a) and the data, and the data is put back
    with the blocks behind it moved to where the zone's walk will look for them. */
namespace SimZoneArp
{
/** Whether the address edits a zone's arpeggiator: (5, z, 5, step, N), or a preset pick
    (5, z, 0, 0, 37). */
bool handles (const SimMultiBursts::Address& address);

/** The zone's arpeggiator block in SimArpBlocks' form; empty when the zone's walk does
    not complete. */
juce::MemoryBlock blockOf (const juce::MemoryBlock& zone);

/** The zone with its arpeggiator data replaced by the block's; empty when the data does
    not lay out (its block would run past its end, or overlap the riff block whole). */
juce::MemoryBlock withBlock (const juce::MemoryBlock& zone, const juce::MemoryBlock& block);

/** Applies the burst to zone z's bytes and names what changed ("zone-arp-byte <z> <data
    byte> <v>", "zone-arp-steps <z> <count>", "zone-arp-preset <z> <preset>"); a zone that
    does not walk, an unknown number, a missing preset or a step past the count change
    nothing. */
juce::StringArray apply (juce::MemoryBlock& zone, int z, const SimMultiBursts::Address& address, int value,
                         const SimObjectMemory& memory);
} // namespace SimZoneArp
