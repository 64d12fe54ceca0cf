#include "SimZoneArp.h"
#include "SimArpBlocks.h"
#include "model/ZoneLayout.h"

namespace
{
constexpr int zoneArpBlock = 5;
constexpr int zonePresetPick = 37;
constexpr int zoneModeByte = 41, zoneStepCountByte = 51;
// A classic block ends in four sections (a flag and a length each, 3 bytes between them):
// switched off, they take 21 bytes from data byte 48 on.
constexpr int zoneSectionsStart = 48, zoneSectionsOffSize = zoneSectionsStart + 4 * 3 + 3 * 3;

int zoneArpDataByte (const juce::MemoryBlock& block, int n)
{
    const auto p = (size_t) (n + SimArpBlocks::leadingBytes);
    return p < block.getSize() ? static_cast<const juce::uint8*> (block.getData())[p] : 0;
}

bool zoneBlockIsStepChain (const juce::MemoryBlock& block) { return zoneArpDataByte (block, zoneModeByte) == 1; }

const juce::uint8* zoneBytesOf (const juce::MemoryBlock& m) { return static_cast<const juce::uint8*> (m.getData()); }

/** Where the zone's arpeggiator data ends: at its riff block, or past it by a step chain's tail. */
size_t zoneArpDataEnd (const juce::MemoryBlock& zone, const ZoneLayout& layout)
{
    const bool chain = zoneBytesOf (zone)[layout.arpBlock + 1 + zoneModeByte] == 1;
    return layout.riffBlock + (chain ? (size_t) ZoneLayout::stepChainTail : 0);
}
} // namespace

bool SimZoneArp::handles (const SimMultiBursts::Address& a)
{
    if (a[0] != SimMultiBursts::setupKind || a[1] < 0 || a[1] > 15)
        return false;
    return a[2] == zoneArpBlock || (a[2] == 0 && a[3] == 0 && a[4] == zonePresetPick);
}

juce::MemoryBlock SimZoneArp::blockOf (const juce::MemoryBlock& zone)
{
    const auto layout = ZoneLayout::walk (zoneBytesOf (zone), zone.getSize(), 0);
    if (! layout.complete)
        return {};
    // The walk puts the block behind the zone header, so a - 3 lies inside the zone.
    const auto from = layout.arpBlock + 1 - (size_t) SimArpBlocks::leadingBytes;
    const auto to = juce::jmin (zoneArpDataEnd (zone, layout), zone.getSize());
    return { zoneBytesOf (zone) + from, to - from };
}

juce::MemoryBlock SimZoneArp::withBlock (const juce::MemoryBlock& zone, const juce::MemoryBlock& block)
{
    const auto layout = ZoneLayout::walk (zoneBytesOf (zone), zone.getSize(), 0);
    const auto leading = (size_t) SimArpBlocks::leadingBytes;
    if (! layout.complete || block.getSize() < leading)
        return {};
    // The block's byte 3 stands where the zone's arpeggiator block begins.
    const auto blockEnd = ZoneLayout::arpBlockEnd (zoneBytesOf (block), block.getSize(), leading - 1);
    if (blockEnd == 0)
        return {};
    const auto dataSize = block.getSize() - leading;
    const auto covered = blockEnd - leading;
    const auto tail = dataSize - covered; // what reaches into the riff block
    const auto oldRiff = layout.riffBlock;
    if (tail >= (size_t) ZoneLayout::riffBlockSize || oldRiff + tail > zone.getSize())
        return {};

    juce::MemoryBlock out (zoneBytesOf (zone), layout.arpBlock + 1);
    out.append (zoneBytesOf (block) + leading, dataSize);
    out.append (zoneBytesOf (zone) + oldRiff + tail, zone.getSize() - oldRiff - tail);

    const auto check = ZoneLayout::walk (zoneBytesOf (out), out.getSize(), 0);
    if (! check.complete || check.riffBlock != layout.arpBlock + 1 + covered || check.end != out.getSize())
        return {};
    return out;
}

juce::StringArray SimZoneArp::apply (juce::MemoryBlock& zone, int z, const SimMultiBursts::Address& a, int value,
                                     const SimObjectMemory& memory)
{
    if (! handles (a) || a[1] != z)
        return {};
    auto block = blockOf (zone);
    if (block.isEmpty())
        return {};

    juce::StringArray lines;
    if (a[2] == 0)
    {
        auto preset = SimArpBlocks::presetBlock (memory, value);
        if (preset.isEmpty())
            return {};
        preset.copyFrom (block.getData(), 0, (size_t) SimArpBlocks::leadingBytes);
        block = preset;
        lines.add ("zone-arp-preset " + juce::String (z) + " " + juce::String (value));
    }
    else
    {
        const bool wasChain = zoneBlockIsStepChain (block);
        for (const auto& line : SimArpBlocks::apply (block, z, a[3], a[4], value))
            lines.add ("zone-" + line);
        if (lines.isEmpty())
            return {};
        // A new mode lays the block out anew: a step chain's lanes, or a classic block's
        // sections switched off.
        const bool nowChain = zoneBlockIsStepChain (block);
        if (nowChain && ! wasChain)
            block = SimArpBlocks::withStepCount (block, zoneArpDataByte (block, zoneStepCountByte));
        else if (wasChain && ! nowChain)
        {
            block.setSize ((size_t) (SimArpBlocks::leadingBytes + zoneSectionsStart));
            block.setSize ((size_t) (SimArpBlocks::leadingBytes + zoneSectionsOffSize), true);
        }
    }
    auto updated = withBlock (zone, block);
    if (updated.isEmpty())
        return {};
    zone = std::move (updated);
    return lines;
}
