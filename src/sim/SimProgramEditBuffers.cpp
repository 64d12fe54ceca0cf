/*
 * Holds a program and an arpeggiator block for each of 16 channels and answers the messages that
 * select, request or edit them. Both are filled on first need: program object 1 when nothing was
 * loaded, and arpeggiator preset 1 when the block is empty. Bursts and layer messages change these
 * buffers, and later requests send the changed state. The public entry points that touch the
 * buffers take the lock, and the private helpers rely on it being held.
 */
#include "SimProgramEditBuffers.h"
#include "SimObjectMemory.h"
#include "SimArpBlocks.h"
#include "SimProgramBursts.h"
#include "model/ProgramLayout.h"
#include "link/SevenInEight.h"

namespace
{
// `programCommand` and `programSelect` are values of message byte 5, the two operations values of
// byte 11. `programType` is the object type under which `SimObjectMemory` keeps programs.
constexpr int programCommand = 2;
constexpr int requestOperation = 0;
constexpr int dataOperation = 1;
constexpr int programSelect = 0x20;
constexpr int programType = 138;

bool hasHeader (const std::vector<juce::uint8>& m)
{
    // The size test comes first so that the fixed indexes and `back` are valid. Byte 4, the
    // device, is not compared, so any device number is accepted. Callers still have to check the
    // length before they read further bytes.
    return m.size() >= 7 && m[0] == 0xF0 && m[1] == 0x07 && m[2] == 0x46 && m[3] == 0x03 && m.back() == 0xF7;
}

// Puts an unpacked block into a data message: twelve head bytes, the packed data, then F7. The
// object number is sent as 0, so only channel, part and sub-part tell the receiver what the data
// is.
std::vector<juce::uint8> dataMessage (int channel, int part, int subPart, const juce::MemoryBlock& data)
{
    juce::MemoryBlock packed;
    SevenInEight::appendPacked (data.getData(), data.getSize(), packed);
    // F7 goes in after the packing, as the end mark must stay a plain byte.
    packed.append ("\xF7", 1);
    const juce::uint8 head[] = { 0xF0, 0x07, 0x46, 0x03, 0x00, programCommand, 0, 0,
                                 (juce::uint8) channel, (juce::uint8) part, (juce::uint8) subPart, dataOperation };
    std::vector<juce::uint8> m (sizeof (head) + packed.getSize());
    std::copy (std::begin (head), std::end (head), m.begin());
    packed.copyTo (m.data() + sizeof (head), 0, packed.getSize());
    return m;
}

/** count bytes of the program from position, zero-filled where the program is shorter. */
juce::MemoryBlock slice (const juce::MemoryBlock& program, int position, int count)
{
    juce::MemoryBlock out ((size_t) juce::jmax (0, count), true);
    // With a program of 100 bytes, position 90 and count 20, 10 bytes are copied and the last 10
    // stay zero. A position past the end leaves the whole block zero, so a part keeps its full
    // length.
    const int available = juce::jlimit (0, count, (int) program.getSize() - position);
    if (available > 0)
        out.copyFrom (static_cast<const char*> (program.getData()) + position, 0, (size_t) available);
    return out;
}
} // namespace

SimProgramEditBuffers::SimProgramEditBuffers() = default;
SimProgramEditBuffers::~SimProgramEditBuffers() = default;

juce::MemoryBlock SimProgramEditBuffers::getProgram (int channel) const
{
    const juce::ScopedLock sl (lock);
    // Returns a copy. It is empty for a channel out of range and for one not filled yet; reading
    // does not load object 1, callers such as `SimObjectWrites::take` do that themselves.
    return channel >= 0 && channel < 16 ? buffers[(size_t) channel] : juce::MemoryBlock();
}

void SimProgramEditBuffers::setProgram (int channel, const juce::MemoryBlock& program)
{
    if (channel < 0 || channel >= 16)
        return;
    const juce::ScopedLock sl (lock);
    buffers[(size_t) channel] = program;
    loaded[(size_t) channel] = true;
    // The arpeggiator block belongs to the program just replaced. Emptying it makes `arpBlockOf`
    // load preset 1 at the next use.
    arpBlocks[(size_t) channel].reset();
}

// Returns a reference into the channel's storage, so the lock must be held for as long as it is
// used, and the channel must already be checked. `memory` is called only when the block is empty.
juce::MemoryBlock& SimProgramEditBuffers::arpBlockOf (int channel, const std::function<SimObjectMemory&()>& memory)
{
    auto& block = arpBlocks[(size_t) channel];
    if (block.isEmpty())
        block = SimArpBlocks::presetBlock (memory(), 1);
    return block;
}

juce::MemoryBlock SimProgramEditBuffers::getArpBlock (int channel, const std::function<SimObjectMemory&()>& memory)
{
    if (channel < 0 || channel >= 16)
        return {};
    const juce::ScopedLock sl (lock);
    return arpBlockOf (channel, memory);
}

bool SimProgramEditBuffers::isArpRequest (const std::vector<juce::uint8>& m)
{
    return hasHeader (m) && m.size() == 13 && m[5] == programCommand && m[8] < 16 && m[9] == 6 && m[11] == requestOperation;
}

juce::StringArray SimProgramEditBuffers::applyArpBurst (int channel, const std::array<int, 5>& a, int value,
                                                        const std::function<SimObjectMemory&()>& memory)
{
    // A preset pick (the preset box's address or the hidden box's) loads the preset whole.
    if ((a[2] == 10 && a[3] == 0 && a[4] == 2) || (a[2] == 0 && a[3] == 0 && a[4] == 14))
    {
        auto preset = SimArpBlocks::presetBlock (memory(), value);
        // A preset number that yields no block changes nothing and reports nothing; the current
        // block stays.
        if (preset.isEmpty())
            return {};
        arpBlockOf (channel, memory) = preset;
        return { "arp-preset " + juce::String (channel) + " " + juce::String (value) };
    }
    // The first address byte is dropped here: it only told `applyBurst` that the burst belongs to
    // the arpeggiator.
    return SimArpBlocks::apply (arpBlockOf (channel, memory), channel, a[3], a[4], value);
}

juce::StringArray SimProgramEditBuffers::applyBurst (int channel, const std::array<int, 5>& address, int value,
                                                     const std::function<SimObjectMemory&()>& memory)
{
    if (channel < 0 || channel >= 16)
        return {};
    const juce::ScopedLock sl (lock);
    // A burst can be the first thing a channel receives, so object 1 is loaded before the edit.
    // The flag is kept apart from the buffer being empty: if memory has no object 1, the channel
    // counts as loaded and is not looked up again.
    if (! loaded[(size_t) channel])
    {
        buffers[(size_t) channel] = memory().getObject (programType, 1);
        loaded[(size_t) channel] = true;
    }
    // Of the addresses under 0, only the hidden preset box's (0, 0, 14) is arpeggiator data;
    // 0, 0, 0 and 0, 0, 1 are the program's categories.
    const bool presetPick = address[2] == 0 && address[3] == 0 && address[4] == 14;
    // Arpeggiator addresses have to be split off before `SimProgramBursts::apply`, as their data
    // lives in the channel's arpeggiator block and not in the program bytes.
    if (address[0] == 1 && address[1] == 0 && (address[2] == 6 || address[2] == 10 || presetPick))
        return applyArpBurst (channel, address, value, memory);
    return SimProgramBursts::apply (channel, address, value, buffers[(size_t) channel]);
}

// Appends its answers to `replies` and leaves what is already there. A program select gives no
// reply, an edit-buffer request gives the whole series of parts, and an arpeggiator request gives
// one message.
void SimProgramEditBuffers::handle (const std::vector<juce::uint8>& m, const std::function<SimObjectMemory&()>& memory,
                                    std::vector<std::vector<juce::uint8>>& replies)
{
    if (! hasHeader (m))
        return;
    const juce::ScopedLock sl (lock);
    // Loads a stored program and drops the channel's arpeggiator edits with it. A number that is
    // not stored leaves an empty buffer that still counts as loaded.
    auto select = [&] (int channel, int program) {
        buffers[(size_t) channel] = memory().getObject (programType, program);
        loaded[(size_t) channel] = true;
        arpBlocks[(size_t) channel].reset();
    };

    // Program select: F0 07 46 03 dd 20 channel hi lo F7.
    if (m.size() == 10 && m[5] == programSelect && m[6] < 16)
    {
        // High 2 and low 5 select program 261.
        select (m[6], m[7] * 128 + m[8]);
        return;
    }

    // Edit-buffer request: F0 07 46 03 dd 02 number-hi number-lo channel part sub-part 00 F7.
    if (m.size() == 13 && m[5] == programCommand && m[8] < 16 && m[9] == 0 && m[11] == requestOperation)
    {
        const int channel = m[8];
        if (! loaded[(size_t) channel])
            select (channel, 1);
        auto parts = editBufferParts (channel, buffers[(size_t) channel]);
        // The last part `editBufferParts` builds is part 6 from the program's own tail. It is
        // replaced by the channel's current arpeggiator block, so edits made by bursts reach the
        // requester. This needs part 6 to stay last in that list.
        parts.back() = dataMessage (channel, 6, 0, arpBlockOf (channel, memory));
        for (auto& part : parts)
            replies.push_back (std::move (part));
    }

    // Cannot also match the request above, which needs part 0 in byte 9 where this one needs 6.
    if (isArpRequest (m))
    {
        const int channel = m[8];
        if (! loaded[(size_t) channel])
            select (channel, 1);
        replies.push_back (dataMessage (channel, 6, 0, arpBlockOf (channel, memory)));
    }
}

// Replaces one whole layer of the channel's program and returns the record line, such as "layer 0
// 1" for layer 1 of channel 0. An empty string means nothing was stored.
juce::String SimProgramEditBuffers::storeLayer (const std::vector<juce::uint8>& m, const std::function<SimObjectMemory&()>& memory)
{
    // F0 07 46 03 dd 02 00 00 channel 01 layer 01, the packed layer, F7.
    constexpr size_t headSize = 12;
    if (! hasHeader (m) || m.size() < headSize + 1 || m[5] != programCommand || m[8] >= 16 || m[9] != 1
        || m[11] != dataOperation)
        return {};
    juce::MemoryBlock layer;
    SevenInEight::unpack7BitData (m.data() + headSize, m.size() - headSize, layer);
    const int channel = m[8], l = m[10];
    // Only a complete layer is taken; a shorter or longer one would leave old bytes in place or
    // run into what follows.
    if ((int) layer.getSize() != ProgramLayout::layerSize)
        return {};
    const juce::ScopedLock sl (lock);
    auto& program = buffers[(size_t) channel];
    // Loading comes before the layer check because the count is read from the program in the
    // buffer.
    if (! loaded[(size_t) channel])
    {
        program = memory().getObject (programType, 1);
        loaded[(size_t) channel] = true;
    }
    // Past the program's layers lie its other lists: a layer it lacks has no place.
    const int offset = ProgramLayout::layerOffset (l);
    // Both tests are needed: the count rejects a layer the program does not declare, the size one
    // that its bytes do not fully hold. `copyFrom` then overwrites in place and the program keeps
    // its length.
    if (l >= ProgramLayout (program).getLayerCount() || offset + ProgramLayout::layerSize > (int) program.getSize())
        return {};
    program.copyFrom (layer.getData(), offset, layer.getSize());
    return "layer " + juce::String (channel) + " " + juce::String (l);
}

// Splits a program into its messages in a fixed order: common head, layers, common tail, table
// entries, table assignments, and what follows them. A program with two layers gives seven
// messages. `handle` relies on the last one being part 6.
std::vector<std::vector<juce::uint8>> SimProgramEditBuffers::editBufferParts (int channel, const juce::MemoryBlock& program)
{
    const ProgramLayout p (program);
    std::vector<std::vector<juce::uint8>> parts;
    parts.push_back (dataMessage (channel, 0, 0, slice (program, 0, ProgramLayout::commonHeadSize)));
    for (int l = 0; l < p.getLayerCount(); ++l)
        parts.push_back (dataMessage (channel, 1, l, slice (program, ProgramLayout::layerOffset (l), ProgramLayout::layerSize)));
    // The common tail starts right after the head in the program's bytes, yet it is sent after the
    // layers.
    parts.push_back (dataMessage (channel, 2, 0, slice (program, ProgramLayout::commonHeadSize, ProgramLayout::commonTailSize)));
    parts.push_back (dataMessage (channel, 4, 0, p.copyVptEntries()));
    parts.push_back (dataMessage (channel, 5, 0, p.copyVptAssignments()));
    // The assignments end here; everything from this point to the program's end goes out as part
    // 6.
    const int tail = p.getVptAssignmentsOffset() + p.getVptAssignmentsSize();
    parts.push_back (dataMessage (channel, 6, 0, p.copyRange (tail, p.size() - tail)));
    return parts;
}
