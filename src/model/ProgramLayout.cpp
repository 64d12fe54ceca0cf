/*
 * Turns positions in a program's bytes into numbers, text and copies, bounded by the view. Fixed
 * offsets lead to the common block and the layers, but the two lists must be located: the layer
 * count gives the start of the entry list, walking its entries gives its end, and the assignment
 * list begins there. No result is kept, so a query for an assignment row repeats that walk over
 * the current bytes.
 */
#include "ProgramLayout.h"
#include "BigEndian.h"
#include "ByteText.h"

ProgramLayout::ProgramLayout (const void* bytes, int size) noexcept
    : data (static_cast<const juce::uint8*> (bytes)), numBytes (bytes != nullptr ? juce::jmax (0, size) : 0)
{
}

ProgramLayout::ProgramLayout (const juce::MemoryBlock& block) noexcept
    : ProgramLayout (block.getData(), (int) block.getSize())
{
}

int ProgramLayout::unsignedByteAt (int position) const noexcept
{
    return (int) BigEndian::read8 (data, (size_t) numBytes, position);
}

int ProgramLayout::byteAt (int position) const noexcept
{
    // The cast makes the top bit a sign: 0xFF reads as -1.
    return (juce::int8) unsignedByteAt (position);
}

int ProgramLayout::wordAt (int position) const noexcept
{
    return (int) BigEndian::read16 (data, (size_t) numBytes, position);
}

int ProgramLayout::signedWordAt (int position) const noexcept
{
    return (juce::int16) wordAt (position);
}

juce::String ProgramLayout::textAt (int position, int length, bool sevenBit) const
{
    // Positions outside the bytes read as 0, which the text leaves out.
    const auto start = juce::jlimit<juce::int64> (0, numBytes, position);
    // The sum is made in 64 bits so that it cannot overflow. A negative position still uses up
    // length: -5 with length 20 gives bytes 0-14.
    const auto end = juce::jlimit<juce::int64> (start, numBytes, (juce::int64) position + juce::jmax (0, length));
    return ByteText::fromBytes (data + start, (size_t) (end - start), sevenBit);
}

juce::MemoryBlock ProgramLayout::copyRange (int position, int count) const
{
    const int start = juce::jlimit (0, numBytes, position);
    const int end = juce::jlimit (start, numBytes, position + juce::jmax (0, count));
    if (position < 0 || end <= start)
        return {};
    return juce::MemoryBlock (data + start, (size_t) (end - start));
}

ProgramLayout ProgramLayout::sub (int position, int count) const noexcept
{
    if (position < 0 || position >= numBytes)
        return {};
    const int available = numBytes - position;
    return ProgramLayout (data + position, count < 0 ? available : juce::jmin (count, available));
}

int ProgramLayout::getLayerCount() const noexcept
{
    // The byte is signed before it is limited, so 40 gives 32 layers but 0xC8, read as -56, gives
    // none.
    return juce::jlimit (0, maxLayers, byteAt (layerCountByte));
}

int ProgramLayout::getLayerByte (int layer, int b) const noexcept
{
    if (layer < 0 || layer >= maxLayers || b < 0 || b >= layerSize)
        return 0;
    return byteAt (layerOffset (layer) + b);
}

int ProgramLayout::getLayerWord (int layer, int b) const noexcept
{
    // Both bytes must belong to the layer: at b = 317 the second one would already be the next
    // layer's first.
    if (layer < 0 || layer >= maxLayers || b < 0 || b >= layerSize - 1)
        return 0;
    return wordAt (layerOffset (layer) + b);
}

juce::String ProgramLayout::getLayerName (int layer) const
{
    if (layer < 0 || layer >= maxLayers)
        return {};
    return textAt (layerOffset (layer) + layerNameStart, nameLength);
}

int ProgramLayout::layersEndFor (int layerCount) noexcept
{
    const int n = juce::jlimit (0, maxLayers, layerCount);
    // Two layers end at 249 + 636, so the list starts at 886; with 32 it starts at 10425, without
    // the extra byte.
    return n < maxLayers ? layerOffset (n) + 1 : layerOffset (maxLayers);
}

int ProgramLayout::getLayersEnd() const noexcept
{
    return numBytes > 0 ? layersEndFor (getLayerCount()) : 0;
}

int ProgramLayout::getVptEntriesSize() const noexcept
{
    return walkEntries (sub (getLayersEnd()), [] (int, const Entry&) {});
}

int ProgramLayout::assignmentRowCount (const ProgramLayout& list) noexcept
{
    if (list.size() < listHeadSize)
        return 0;
    // The stored count is trusted only as far as whole rows fit: 18 bytes with a count of 10 give
    // (18 - 4) / 4 = 3 rows.
    return juce::jmin (list.wordAt (2), (list.size() - listHeadSize) / assignmentRowSize);
}

int ProgramLayout::getVptRowCount (int minimumSize) const noexcept
{
    if (getVptAssignmentsSize() < minimumSize)
        return 0;
    return assignmentRowCount (sub (getVptAssignmentsOffset(), getVptAssignmentsSize()));
}

int ProgramLayout::vptRowBytePosition (int r, int b, int minimumSize) const noexcept
{
    if (b < 0 || b >= assignmentRowSize || r < 0 || r >= getVptRowCount (minimumSize))
        return -1;
    return getVptAssignmentsOffset() + listHeadSize + assignmentRowSize * r + b;
}

int ProgramLayout::getVptAssignmentsSize() const noexcept
{
    const auto list = sub (getVptAssignmentsOffset());
    // A cut head still counts as its 1-3 bytes, so a copy of the list keeps them.
    if (list.size() < listHeadSize)
        return list.size();
    return listHeadSize + assignmentRowSize * assignmentRowCount (list);
}
