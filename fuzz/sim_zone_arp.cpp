#include "model/ZoneLayout.h"
#include "sim/SimObjectMemory.h"
#include "sim/SimZoneArp.h"

// The simulated instrument's zone arpeggiator edits on zones of any bytes: a factory zone
// with bytes of the input written over it (byte 0 odd), or the input's bytes as the zone,
// then a run of seven-byte bursts (the zone's number, step, N, value, padding). An edit that is taken leaves a zone that walks whole
// and gives its block back unchanged.
namespace
{
void check (bool condition)
{
    if (! condition)
        __builtin_trap();
}

bool walksWhole (const juce::MemoryBlock& zone)
{
    const auto layout = ZoneLayout::walk (static_cast<const juce::uint8*> (zone.getData()), zone.getSize(), 0);
    return layout.complete && layout.end == zone.getSize();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static SimObjectMemory memory;
    static const juce::MemoryBlock setup = memory.getObject (155, 1);
    if (size < 3)
        return 0;

    juce::MemoryBlock zone;
    size_t at = 3;
    if ((data[0] & 1) != 0)
    {
        // Zone 2 of setup 1 is a step chain, the others classic; each lies behind the one before.
        size_t start = 462;
        for (int z = 0; z <= data[1] % 5; ++z)
        {
            const auto layout = ZoneLayout::walk (static_cast<const juce::uint8*> (setup.getData()), setup.getSize(), start);
            check (layout.complete);
            zone = juce::MemoryBlock (static_cast<const char*> (setup.getData()) + start, layout.length());
            start = layout.end;
        }
        // Pairs of (position, byte) over it.
        auto* bytes = static_cast<juce::uint8*> (zone.getData());
        for (const size_t end = juce::jmin (size, at + 3 * (size_t) data[2]); at + 3 <= end; at += 3)
            bytes[((size_t) data[at] << 8 | data[at + 1]) % zone.getSize()] = data[at + 2];
    }
    else
    {
        const size_t length = juce::jmin (size - at, (size_t) data[1] << 8 | data[2]);
        zone = juce::MemoryBlock (data + at, length);
        at += length;
    }

    if (walksWhole (zone))
        check (SimZoneArp::withBlock (zone, SimZoneArp::blockOf (zone)) == zone);
    for (; at + 7 <= size; at += 7)
    {
        // The zone's own number; bit 7 asks for a preset pick.
        const int z = data[at] % 3;
        const bool pick = (data[at] & 0x80) != 0;
        const SimMultiBursts::Address address = pick ? SimMultiBursts::Address { 5, z, 0, 0, 37 }
                                                     : SimMultiBursts::Address { 5, z, 5, data[at + 1] % 70, data[at + 2] % 40 };
        const int value = pick ? data[at + 3] % 80 : (int) (juce::int16) (data[at + 3] << 8 | data[at + 4]);
        const auto before = zone;
        const auto lines = SimZoneArp::apply (zone, z, address, value, memory);
        if (lines.isEmpty())
            check (zone == before);
        else
            check (walksWhole (zone) && SimZoneArp::withBlock (zone, SimZoneArp::blockOf (zone)) == zone);
    }
    return 0;
}
