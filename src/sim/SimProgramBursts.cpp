/*
 * Maps setup addresses to byte positions in a program and writes values there. `targetOf` resolves
 * an address, through the virtual parameter table's layout or one of two fixed tables, to a
 * position and a kind of write; `apply` carries that write out on the caller's block and reports
 * each byte stored. The block never changes size, and an address that resolves to nothing leaves
 * it untouched.
 */
#include "SimProgramBursts.h"
#include "model/ProgramLayout.h"
#include "model/VirtualParameterTable.h"

namespace
{
using SimProgramBursts::Target;

struct CommonAddress
{
    int a1, a2, a3;
    // For layer rows the position counts from the start of the layer; `targetOf` adds the layer's
    // own offset.
    Target target;
};

// Part 0 of send kind 1: where each address lands in the program's common bytes.
const CommonAddress commonAddresses[] = {
    // The write dialog's Main and Sub Category.
    { 0, 0, 0, { Target::wholeByte, ProgramLayout::categoryByte } },
    { 0, 0, 1, { Target::wholeByte, ProgramLayout::subCategoryByte } },
    { 1, 0, 2, { Target::wholeByte, 61 } },
    { 1, 0, 3, { Target::wholeByte, 62 } },
    { 1, 0, 4, { Target::wholeByte, 63 } },
    { 1, 0, 6, { Target::wholeByte, 65 } },
    { 1, 0, 19, { Target::wholeByte, 78 } },
    { 1, 0, 20, { Target::wholeByte, 80 } },
    { 1, 0, 21, { Target::wholeByte, 82 } },
    { 1, 0, 22, { Target::wholeByte, 83 } },
    { 1, 0, 24, { Target::oneBit, 61, 0 } },
    { 1, 0, 25, { Target::oneBit, 61, 1 } },
    { 1, 0, 26, { Target::oneBit, 61, 3 } },
    { 1, 0, 27, { Target::oneBit, 61, 4 } },
    { 1, 0, 28, { Target::oneBit, 61, 3 } },
    { 5, 0, 0, { Target::wholeByte, 108 } },
    { 5, 0, 1, { Target::word, 109 } },
    { 5, 0, 2, { Target::wholeByte, 111 } },
    { 5, 0, 3, { Target::wholeByte, 112 } },
    { 5, 0, 6, { Target::wholeByte, 115 } },
    { 5, 1, 1, { Target::word, 121 } },
    { 5, 2, 1, { Target::word, 133 } },
};

// Send kind 2, part = the layer: offsets within the layer.
const CommonAddress layerAddresses[] = {
    { 1, 0, 3, { Target::wholeByte, 2 } },
    { 1, 0, 4, { Target::wholeByte, 3 } },
    { 11, 0, 1, { Target::wholeByte, 208 } },
    { 10, 0, 10, { Target::word, 142 } },
    { 10, 0, 7, { Target::word, 138 } },
};

template <size_t N>
const Target* find (const CommonAddress (&table)[N], int a1, int a2, int a3)
{
    for (const auto& a : table)
        if (a.a1 == a1 && a.a2 == a2 && a.a3 == a3)
            return &a.target;
    // Null lets `targetOf` fall through to its next case and in the end to an empty target.
    return nullptr;
}
} // namespace

SimProgramBursts::Target SimProgramBursts::targetOf (const Address& a, const juce::MemoryBlock& program)
{
    // A row of the virtual parameter table: (1, 0, 9, row, 2) its controller, (.., 1) its entry value.
    if (a[0] == 1 && a[1] == 0 && a[2] == 9 && (a[4] == 1 || a[4] == 2))
    {
        // Byte 3 of a row is its controller and byte 2 its entry value. A negative position means
        // the row has no place in this program, and the address then names nothing.
        const int at = ProgramLayout (program).vptRowBytePosition (a[3], a[4] == 2 ? 3 : 2, VirtualParameterTable::minimumListSize);
        return at >= 0 ? Target { Target::wholeByte, at } : Target {};
    }
    if (a[0] == 1 && a[1] == 0)
        if (const auto* t = find (commonAddresses, a[2], a[3], a[4]))
            return *t;
    // The layer count is read from the program itself, so the same address can be valid for one
    // program and name nothing in another.
    if (a[0] == 2 && a[1] >= 0 && a[1] < ProgramLayout (program).getLayerCount())
        if (const auto* t = find (layerAddresses, a[2], a[3], a[4]))
        {
            // Works on a copy, because the table row is shared by all layers and must keep its
            // relative position.
            Target target = *t;
            target.layer = a[1];
            target.layerOffset = t->position;
            target.position = ProgramLayout::layerOffset (a[1]) + t->position;
            return target;
        }
    return {};
}

juce::StringArray SimProgramBursts::apply (int channel, const Address& address, int value, juce::MemoryBlock& program)
{
    juce::StringArray changes;
    const auto target = targetOf (address, program);
    const int size = (int) program.getSize();
    auto* bytes = static_cast<juce::uint8*> (program.getData());
    // Writes one byte and records it; a position outside the program is skipped without a record.
    // Layer bytes are reported relative to their layer, so a word at 142 of layer 1 is reported as
    // 142 and 143, not as program positions.
    auto store = [&] (int position, int v) {
        if (position < 0 || position >= size)
            return;
        bytes[position] = (juce::uint8) (v & 0xFF);
        const int shown = bytes[position];
        if (target.layer >= 0)
            changes.add ("layer-byte " + juce::String (channel) + " " + juce::String (target.layer) + " "
                         + juce::String (position - ProgramLayout::layerOffset (target.layer)) + " " + juce::String (shown));
        else
            changes.add ("program-byte " + juce::String (channel) + " " + juce::String (position) + " " + juce::String (shown));
    };
    switch (target.kind)
    {
        case Target::none: break;
        case Target::wholeByte: store (target.position, value); break;
        case Target::oneBit:
            // The current byte is read before `store` can check the position, so the bound has to
            // be tested here as well.
            if (target.position < size)
            {
                const int mask = 1 << target.bit;
                // Only the masked bit changes: for bit 1 the mask is 2, so a byte of 9 becomes 11
                // for any value but 0, and 11 goes back to 9 for 0. The change line shows the
                // whole byte.
                store (target.position, value != 0 ? (bytes[target.position] | mask) : (bytes[target.position] & ~mask));
            }
            break;
        case Target::word:
            // Both bytes or neither: half a number is no number.
            if (target.position + 1 < size)
            {
                // High byte first: 300 at position 109 stores 1 there and 44 at 110, giving two
                // change lines. `store` cuts the second value to its low 8 bits.
                store (target.position, value >> 8);
                store (target.position + 1, value);
            }
            break;
    }
    return changes;
}
