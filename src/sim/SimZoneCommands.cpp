/*
 * Carries out a zone duplicate or delete on the raw bytes of a setup. parse picks the code and
 * zone out of a change line, and apply checks the zone against the setup's own count before it
 * hands over to one of the two helpers. Both look up the byte ranges they need before they write,
 * so a refused command leaves the setup untouched and returns an empty string.
 */
#include "SimZoneCommands.h"
#include "SimulatedMultiBuffer.h"
#include "model/ObjMultiClass.h"

namespace
{
constexpr size_t channelByte = 3;
constexpr int fewestZones = 4;

/** Zone i plays on MIDI channel i + 1, as in the factory setups. */
void setChannelOf (juce::MemoryBlock& setup, size_t zoneStart, int position)
{
    if (zoneStart + channelByte < setup.getSize())
        setup[zoneStart + channelByte] = (char) (position + 1);
}

juce::String duplicateZone (juce::MemoryBlock& setup, int z, int count)
{
    const auto [start, length] = SimulatedMultiBuffer::zoneRangeIn (setup, z);
    const auto [lastStart, lastLength] = SimulatedMultiBuffer::zoneRangeIn (setup, count - 1);
    if (count >= ObjMultiClass::maxZones || length == 0 || lastLength == 0)
        return {};
    const auto* old = static_cast<const char*> (setup.getData());
    // The copy goes behind the last zone; whatever the setup holds after that stays behind it.
    const auto end = lastStart + lastLength;
    // Built apart from setup because old points into its memory, which has to stay as it is until
    // the tail is copied too.
    juce::MemoryBlock grown (old, end);
    grown.append (old + start, length);
    grown.append (old + end, setup.getSize() - end);
    setup = std::move (grown);
    setup[ObjMultiClass::zoneCountByte] = (char) (count + 1);
    // Positions count from 0: with 5 zones before, the copy is zone 5 and gets 6.
    setChannelOf (setup, end, count);
    return "setup-zone-duplicated " + juce::String (z) + " " + juce::String (count + 1);
}

juce::String deleteZone (juce::MemoryBlock& setup, int z, int count)
{
    const auto [start, length] = SimulatedMultiBuffer::zoneRangeIn (setup, z);
    if (count <= fewestZones || length == 0)
        return {};
    // Every zone behind it must be whole, or the ones that move could not be renumbered.
    if (SimulatedMultiBuffer::zoneRangeIn (setup, count - 1).second == 0)
        return {};
    setup.removeSection (start, length);
    setup[ObjMultiClass::zoneCountByte] = (char) (count - 1);
    // The zones behind the gap have moved down one index. Deleting zone 2 of 6 leaves 5, and i
    // runs over 2, 3 and 4, whose channel bytes become 3, 4 and 5.
    for (int i = z; i < count - 1; ++i)
        if (const auto [moved, movedLength] = SimulatedMultiBuffer::zoneRangeIn (setup, i); movedLength > 0)
            setChannelOf (setup, moved, i);
    return "setup-zone-deleted " + juce::String (z) + " " + juce::String (count - 1);
}
} // namespace

std::optional<SimZoneCommands::Command> SimZoneCommands::parse (const juce::String& line)
{
    const auto t = juce::StringArray::fromTokens (line, " ", "");
    if (t.size() != 4 || t[0] != "zone-command" || t[1] != "0")
        return std::nullopt;
    return Command { t[2].getIntValue(), t[3].getIntValue() };
}

juce::String SimZoneCommands::apply (juce::MemoryBlock& setup, const Command& command)
{
    const int count = SimulatedMultiBuffer::zoneCountIn (setup);
    if (command.zone < 0 || command.zone >= count)
        return {};
    if (command.code == duplicateCode)
        return duplicateZone (setup, command.zone, count);
    if (command.code == deleteCode)
        return deleteZone (setup, command.zone, count);
    return {};
}
