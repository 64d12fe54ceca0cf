/*
 * Builds messages around one fixed header and cuts blocks by copying, so each result owns its
 * bytes.
 */
#include "SysExHeader.h"

juce::MemoryBlock SysExHeader::make (juce::uint8 deviceByte)
{
    juce::MemoryBlock block;
    append (block, deviceByte);
    return block;
}

void SysExHeader::append (juce::MemoryBlock& out, juce::uint8 deviceByte)
{
    const juce::uint8 header[size] = { start, maker, family, model, deviceByte };
    out.append (header, size);
}

juce::MemoryBlock SysExHeader::wrap (const void* payload, size_t payloadSize, juce::uint8 deviceByte)
{
    juce::MemoryBlock block;
    append (block, deviceByte);
    if (payload != nullptr && payloadSize > 0)
        block.append (payload, payloadSize);
    block.append (&end, 1);
    return block;
}

juce::MemoryBlock SysExHeader::copyBytesFrom (const juce::MemoryBlock& block, size_t index)
{
    // Checked before the subtraction below, which is unsigned and would wrap to a huge length.
    if (index >= block.getSize())
        return {};
    return juce::MemoryBlock (static_cast<const char*> (block.getData()) + index, block.getSize() - index);
}

juce::MemoryBlock SysExHeader::payloadAfterHeader (const juce::MemoryBlock& block)
{
    // Cuts at 4 although the header has 5 bytes: the device byte leads the result.
    return copyBytesFrom (block, 4);
}
