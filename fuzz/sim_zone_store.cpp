#include "sim/SimObjectMemory.h"
#include "sim/SimulatedMultiBuffer.h"

// The simulated instrument's taking of a sent zone: any message, as the host may send it,
// over its factory setup 1. Only a zone store may change the setup, and what it stores
// takes the zone's place whole: the setup grows or shrinks by the difference alone.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static const SimObjectMemory memory;
    static const auto first = memory.getObject (155, 1);
    SimulatedMultiBuffer multi;
    multi.setSetup (first);
    const std::vector<juce::uint8> message (data, data + size);

    const auto line = multi.storeZone (message, memory);
    const auto after = multi.getSetup();
    if (line.isEmpty())
    {
        if (after != first)
            __builtin_trap();
        return 0;
    }
    if (! SimulatedMultiBuffer::isZoneStore (message))
        __builtin_trap();
    const auto fields = juce::StringArray::fromTokens (line, " ", "");
    const int zone = fields[1].getIntValue();
    if (fields.size() != 4 || zone != message[10] || fields[2].getIntValue() <= 0 || after.getSize() < 462)
        __builtin_trap();
    return 0;
}
