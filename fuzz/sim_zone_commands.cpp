#include "sim/SimZoneCommands.h"
#include "sim/SimulatedMultiBuffer.h"

// The simulated instrument's zone duplicate and delete over arbitrary bytes as its multi:
// byte 0 picks the command, byte 1 the zone. A refused command changes nothing; a done one
// changes the zone count by one and the setup's size by the zone's length alone.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    juce::MemoryBlock setup (data, size);
    const SimZoneCommands::Command command { size > 0 ? 8 + data[0] % 4 : 9, size > 1 ? data[1] % 18 - 1 : 0 };
    const auto before = setup;
    const int count = SimulatedMultiBuffer::zoneCountIn (setup);
    const auto zone = SimulatedMultiBuffer::zoneRangeIn (setup, command.zone);

    const auto line = SimZoneCommands::apply (setup, command);
    if (line.isEmpty())
    {
        if (setup != before)
            __builtin_trap();
        return 0;
    }
    const bool duplicate = command.code == SimZoneCommands::duplicateCode;
    if (zone.second == 0 || SimulatedMultiBuffer::zoneCountIn (setup) != count + (duplicate ? 1 : -1)
        || setup.getSize() != (duplicate ? before.getSize() + zone.second : before.getSize() - zone.second))
        __builtin_trap();
    // Every zone the setup now counts can still be found.
    for (int z = 0; z < SimulatedMultiBuffer::zoneCountIn (setup); ++z)
        if (SimulatedMultiBuffer::zoneRangeIn (setup, z).second == 0)
            __builtin_trap();
    return 0;
}
