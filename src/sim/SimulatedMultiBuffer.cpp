/*
 * Keeps one whole setup as raw bytes behind a lock; requests read ranges of those bytes and edits
 * rewrite them in place or rebuild them. A request goes from handle to answer, which cuts out the
 * part, packs it and frames the reply. Bursts, zone commands and whole sent zones change the same
 * bytes, so a later request returns the edited state. Zones differ in length and their positions
 * are not kept, so zoneRange walks the layouts again for each access. The private helpers take no
 * lock themselves and rely on their caller holding it.
 */
#include "SimulatedMultiBuffer.h"
#include "SimObjectMemory.h"
#include "SimSetupCommon.h"
#include "SimZoneArp.h"
#include "link/SevenInEight.h"
#include "model/ObjBank.h"
#include "model/ObjMultiClass.h"
#include "model/ZoneLayout.h"
#include "model/MultiCommonFields.h"
#include "model/ZoneFields.h"

namespace
{
// The regions join without gaps: information 23 + 45 = 68, parameters 68 + 394 = 462, where the
// first zone starts. Byte 67, the zone count, is therefore the last information byte.
constexpr size_t nameSize = 20, infoStart = 23, infoSize = 45;
constexpr size_t parametersStart = 68, parametersSize = 394, firstZone = 462;

// The old end is kept as an index, not a pointer, because the resize may move the storage.
void appendPacked (const juce::uint8* data, size_t size, std::vector<juce::uint8>& out)
{
    const auto at = out.size();
    out.resize (at + SevenInEight::packedSize (size));
    SevenInEight::pack (data, size, out.data() + at);
}

// Byte 4, the device, is required to be there but its value is not compared, so a message for
// another device number matches too.
bool isHeader (const std::vector<juce::uint8>& m)
{
    return m.size() >= 5 && m[0] == 0xF0 && m[1] == 0x07 && m[2] == 0x46 && m[3] == 0x03;
}

bool isMultiSelect (const std::vector<juce::uint8>& m)
{
    return m.size() == 9 && isHeader (m) && m[5] == SimulatedMultiBuffer::multiSelect && m[8] == 0xF7;
}

// F0 07 46 03 device, command, number high, number low, p1, part, sub-part, operation 0, F7.
bool isPartRequest (const std::vector<juce::uint8>& m)
{
    // The exact length and the 0 at byte 11 keep a zone store out, which has 1 there and data
    // behind it.
    return m.size() == 13 && isHeader (m) && m[5] == SimulatedMultiBuffer::multiCommand && m[11] == 0 && m[12] == 0xF7;
}

// F0 07 46 03 device, command, number high, number low, p1, part 2, zone, operation 1, data, F7.
constexpr size_t zoneStoreDataStart = 12;
constexpr juce::uint8 zoneStoreOperation = 1;

constexpr int setupType = 155;
} // namespace

bool SimulatedMultiBuffer::handles (const std::vector<juce::uint8>& message)
{
    return isMultiSelect (message) || isPartRequest (message);
}

// The message must have passed handles(): whatever is not a select is read at bytes 9 and 10
// without a length check. The lock stays held while answer() takes it again, which works because
// juce::CriticalSection is re-entrant.
std::vector<juce::uint8> SimulatedMultiBuffer::handle (const std::vector<juce::uint8>& m, const SimObjectMemory& memory)
{
    const juce::ScopedLock sl (lock);
    if (isMultiSelect (m))
    {
        // The number comes as two 7-bit halves: high 1 and low 2 give 1 * 128 + 2 = 130.
        if (const int n = m[6] * 128 + m[7]; memory.holds (setupType, n))
            setup = memory.getObject (setupType, n);
        return {};
    }
    loadFirstSetupWhenEmpty (memory);
    // While silent, the erase is not evaluated, so a pending drop survives until the first
    // matching request after silence ends. Erasing is what limits the drop to one reply.
    if (silent || drops.erase ({ m[9], m[10] }) > 0)
        return {};
    return answer (m);
}

void SimulatedMultiBuffer::setPace (SimTransferServer::Pace p)
{
    // The pace is only remembered for whoever delivers the replies; answer() builds the same bytes
    // at once whatever it is.
    const juce::ScopedLock sl (lock);
    pace = p;
}

SimTransferServer::Pace SimulatedMultiBuffer::getPace() const
{
    const juce::ScopedLock sl (lock);
    return pace;
}

void SimulatedMultiBuffer::setSilent (bool s)
{
    const juce::ScopedLock sl (lock);
    silent = s;
}

void SimulatedMultiBuffer::dropNextReply (int part, int subPart)
{
    const juce::ScopedLock sl (lock);
    // Drops form a set: asking twice for the same pair before a request arrives still loses one
    // reply. Both numbers must match the request, also for parts whose data does not depend on the
    // sub-part.
    drops.insert ({ part, subPart });
}

void SimulatedMultiBuffer::loadFirstSetupWhenEmpty (const SimObjectMemory& memory)
{
    if (setup.isEmpty())
        setup = memory.getObject (setupType, 1);
}

// Tries the address as an assignment field, then as an arpeggiator address, then as a plain zone
// field; the first match decides. The memory is passed as a function so that it is fetched only
// once the address is recognised.
juce::StringArray SimulatedMultiBuffer::applyBurst (const SimMultiBursts::Address& address, int value,
                                                    const std::function<const SimObjectMemory&()>& memory)
{
    if (const auto target = SimAssignmentBursts::targetOf (address); target.kind != SimAssignmentBursts::Kind::none)
    {
        const juce::ScopedLock sl (lock);
        loadFirstSetupWhenEmpty (memory());
        return applyAssignmentBurst (target, address[1], value);
    }
    if (SimZoneArp::handles (address))
    {
        const juce::ScopedLock sl (lock);
        loadFirstSetupWhenEmpty (memory());
        const auto [start, length] = zoneRange (address[1]);
        if (length == 0)
            return {};
        return applyZoneArpBurst (start, length, address, value, memory());
    }
    const int field = SimMultiBursts::zoneFieldOf (address);
    if (field == 0 || ! ZoneFields::storesZoneField (field))
        return {};
    const juce::ScopedLock sl (lock);
    loadFirstSetupWhenEmpty (memory());
    const int z = address[1];
    // The value is read back after setting, so the line names what the zone now holds, which need
    // not be the value sent.
    const auto stored = editZone (z, false, [&] (ZoneFields& zone) {
        zone.setZoneField (field, value);
        return zone.getZoneField (field);
    });
    if (! stored.has_value())
        return {};
    return { "setup-zone " + juce::String (z) + " " + juce::String (field) + " " + juce::String (*stored) };
}

// Works on a copy, so an edit that is refused part way leaves the setup untouched. The edit
// returns the value to report, and an empty optional means that nothing was written.
std::optional<int> SimulatedMultiBuffer::editZone (int z, bool located, const std::function<int (ZoneFields&)>& edit)
{
    const auto [start, length] = zoneRange (z);
    if (length == 0)
        return {};
    // Through the model's own layout of the zone, as plain data (this is the simulator's
    // thread); a field's width never changes a zone's length.
    ZoneFields zone;
    zone.setData (juce::MemoryBlock (static_cast<const char*> (setup.getData()) + start, length), ZoneFields::Reorder::none);
    if (located && ! zone.isLocated())
        return {};
    const int stored = edit (zone);
    const auto& bytes = zone.getDataBlock();
    // Writing in place is right only for an equal length; a longer zone would overwrite the start
    // of the next one. Edits that may change the length go through applyZoneArpBurst.
    if (bytes.getSize() != length)
        return {};
    setup.copyFrom (bytes.getData(), (int) start, length);
    return stored;
}

juce::StringArray SimulatedMultiBuffer::applyAssignmentBurst (SimAssignmentBursts::Target target, int z, int value)
{
    using Kind = SimAssignmentBursts::Kind;
    const juce::String name (SimAssignmentBursts::recordName (target.kind));
    const int p = target.parameter;
    // Common fields belong to the whole setup, so the zone number is ignored here. The block lies
    // at the start of the setup and is written back at offset 0 with the same size.
    if (target.kind == Kind::common)
    {
        if (setup.getSize() < (size_t) MultiCommonFields::blockSize)
            return {};
        MultiCommonFields common;
        common.setData (juce::MemoryBlock (setup.getData(), (size_t) MultiCommonFields::blockSize));
        common.setParameter (p, value);
        setup.copyFrom (common.getData().getData(), 0, (size_t) MultiCommonFields::blockSize);
        return { name + " " + juce::String (p) + " " + juce::String (common.getParameter (p)) };
    }
    const auto stored = editZone (z, true, [&] (ZoneFields& zone) {
        if (target.kind == Kind::controller)
        {
            zone.setControllerField (p, value);
            return zone.getControllerField (p);
        }
        if (target.kind == Kind::switcher)
        {
            zone.setSwitchField (p, value);
            return zone.getSwitchField (p);
        }
        // Controllers and switches have returned by now, so the rest is a riff field. Parameter
        // 276 is converted before it is stored, and the line reports the converted word as read
        // back.
        zone.setRiffField (p, p == 276 ? SimAssignmentBursts::riffTempoWord (value) : value);
        return zone.getRiffField (p);
    });
    if (! stored.has_value())
        return {};
    return { name + " " + juce::String (z) + " " + juce::String (p) + " " + juce::String (*stored) };
}

juce::StringArray SimulatedMultiBuffer::applyZoneArpBurst (size_t start, size_t length, const SimMultiBursts::Address& address,
                                                          int value, const SimObjectMemory& memory)
{
    // The arpeggiator edit runs on a copy of the zone, so an empty change list leaves the setup as
    // it was.
    juce::MemoryBlock zone (static_cast<const char*> (setup.getData()) + start, length);
    const auto changes = SimZoneArp::apply (zone, address[1], address, value, memory);
    if (changes.isEmpty())
        return {};
    // The zone may have grown or shrunk: the zones and the bytes behind it move with it.
    juce::MemoryBlock rebuilt (setup.getData(), start);
    rebuilt.append (zone.getData(), zone.getSize());
    // The tail is taken from the old setup by the old length. A zone at 462 that grows from 200 to
    // 210 bytes moves the tail from 662 to 672.
    rebuilt.append (static_cast<const char*> (setup.getData()) + start + length, setup.getSize() - start - length);
    setup = std::move (rebuilt);
    return changes;
}

juce::StringArray SimulatedMultiBuffer::applyCommonBurst (const SimMultiBursts::Address& address, int value,
                                                          const std::function<const SimObjectMemory&()>& memory)
{
    const juce::ScopedLock sl (lock);
    loadFirstSetupWhenEmpty (memory());
    return SimSetupCommon::apply (setup, address, value);
}

void SimulatedMultiBuffer::setSetup (const juce::MemoryBlock& bytes)
{
    const juce::ScopedLock sl (lock);
    copyBlock (setup, bytes);
}

juce::MemoryBlock SimulatedMultiBuffer::getSetup() const
{
    const juce::ScopedLock sl (lock);
    // The copy is made while the lock is held, so the caller can read it while edits go on.
    return setup;
}

std::vector<juce::uint8> SimulatedMultiBuffer::partData (int part, int subPart) const
{
    const auto* bytes = static_cast<const juce::uint8*> (setup.getData());
    const auto size = setup.getSize();
    // A range that runs past the end gives no bytes at all rather than a shortened part, and
    // answer() then sends no reply.
    auto range = [&] (size_t from, size_t count) {
        return from + count <= size ? std::vector<juce::uint8> (bytes + from, bytes + from + count)
                                    : std::vector<juce::uint8> {};
    };
    if (part == 1 || (part == 2 && (subPart == 16 || subPart == 17)))
        return range (parametersStart, parametersSize);
    if (part != 2)
        return {};
    const auto [start, length] = zoneRange (subPart);
    return length > 0 ? range (start, length) : std::vector<juce::uint8> {};
}

int SimulatedMultiBuffer::zoneCountIn (const juce::MemoryBlock& setup)
{
    const auto countByte = (size_t) ObjMultiClass::zoneCountByte;
    // The size is tested before the count byte is read, and a larger count is cut to 16, the
    // number of zones that can be addressed.
    return setup.getSize() > countByte ? juce::jmin ((int) static_cast<const juce::uint8*> (setup.getData())[countByte], 16) : 0;
}

int SimulatedMultiBuffer::getZoneCount() const
{
    const juce::ScopedLock sl (lock);
    return zoneCountIn (setup);
}

std::pair<size_t, size_t> SimulatedMultiBuffer::zoneRange (int z) const
{
    return zoneRangeIn (setup, z);
}

// Finds a zone by walking all those before it: for zone 2 it passes zones 0 and 1, each end being
// the next start. One incomplete layout on the way makes that zone and the ones behind it
// unreachable. The size test must stay ahead of the read of byte 67.
std::pair<size_t, size_t> SimulatedMultiBuffer::zoneRangeIn (const juce::MemoryBlock& setup, int z)
{
    const auto* bytes = static_cast<const juce::uint8*> (setup.getData());
    const auto size = setup.getSize();
    if (z < 0 || z > 15 || size <= 67 || z >= bytes[67])
        return { 0, 0 };
    size_t start = firstZone;
    for (int i = 0;; ++i)
    {
        const auto layout = ZoneLayout::walk (bytes, size, start);
        if (! layout.complete)
            return { 0, 0 };
        if (i == z)
            return { start, layout.length() };
        start = layout.end;
    }
}

std::vector<juce::uint8> SimulatedMultiBuffer::answer (const std::vector<juce::uint8>& m) const
{
    if (! isPartRequest (m))
        return {};
    const int part = m[9], subPart = m[10];

    const juce::ScopedLock sl (lock);
    std::vector<juce::uint8> reply (m.begin(), m.begin() + 11);
    // Device, command, part and sub-part are echoed from the request; the setup number and p1 are
    // sent as 0. The byte added next takes the place of the request's operation.
    reply[6] = reply[7] = reply[8] = 0;
    reply.push_back (1); // data
    if (part == 0)
    {
        // Part 0 needs the first 23 + 45 = 68 bytes; a shorter setup gets no reply.
        if (setup.getSize() < infoStart + infoSize)
            return {};
        const auto* bytes = static_cast<const juce::uint8*> (setup.getData());
        // The name travels as it stands; only the information bytes are packed.
        reply.insert (reply.end(), bytes, bytes + nameSize);
        appendPacked (bytes + infoStart, infoSize, reply);
    }
    else
    {
        const auto data = partData (part, subPart);
        if (data.empty())
            return {};
        appendPacked (data.data(), data.size(), reply);
    }
    reply.push_back (0xF7);
    return reply;
}

juce::String SimulatedMultiBuffer::applyZoneCommand (const SimZoneCommands::Command& command, const SimObjectMemory& memory)
{
    const juce::ScopedLock sl (lock);
    loadFirstSetupWhenEmpty (memory);
    return SimZoneCommands::apply (setup, command);
}

juce::Array<int> SimulatedMultiBuffer::differingZones (const ObjMultiClass& edited) const
{
    juce::CriticalSection copyLock;
    ObjMultiClass ours (copyLock);
    // Compares against a copy, so the buffer's lock is not held while the model reads it.
    ours.loadSetupBytes (getSetup());
    const int editedCount = edited.getZoneCount(), ourCount = ours.getZoneCount();
    juce::Array<int> differing;
    juce::MemoryBlock a, b;
    for (int z = 0; z < juce::jmax (editedCount, ourCount); ++z)
    {
        edited.getZoneData (z, a);
        ours.getZoneData (z, b);
        // The count tests come first, so a block left from an earlier pass cannot hide a missing
        // zone. With 3 zones against 5, zones 3 and 4 are listed whatever a and b hold.
        if (z >= editedCount || z >= ourCount || a != b)
            differing.add (z);
    }
    return differing;
}

bool SimulatedMultiBuffer::isZoneStore (const std::vector<juce::uint8>& m)
{
    // Twelve leading bytes and F7 make 13, so the size test demands at least one data byte. The
    // zone number is not tested here; storeZone looks it up.
    return m.size() > zoneStoreDataStart + 1 && isHeader (m) && m[5] == multiCommand && m[9] == 2
           && m[11] == zoneStoreOperation && m.back() == 0xF7;
}

juce::String SimulatedMultiBuffer::storeZone (const std::vector<juce::uint8>& m, const SimObjectMemory& memory)
{
    if (! isZoneStore (m))
        return {};
    const int z = m[10];
    // Leaves out the 12 leading bytes and the closing F7: a message of 29 bytes carries 16 packed
    // ones.
    const auto packedCount = m.size() - zoneStoreDataStart - 1;
    std::vector<juce::uint8> zone (SevenInEight::unpackedSize (packedCount));
    SevenInEight::unpack (m.data() + zoneStoreDataStart, packedCount, zone.data());
    if (zone.empty())
        return {};

    const juce::ScopedLock sl (lock);
    loadFirstSetupWhenEmpty (memory);
    const auto [start, length] = zoneRange (z);
    if (length == 0)
        return {};
    // This points into the setup, so the new block must be complete before it is moved over the
    // old one. The count byte is copied unchanged, since a zone is replaced and never added.
    const auto* old = static_cast<const juce::uint8*> (setup.getData());
    juce::MemoryBlock stored;
    stored.append (old, start);
    stored.append (zone.data(), zone.size());
    stored.append (old + start + length, setup.getSize() - start - length);
    setup = std::move (stored);

    // The layout is walked only to name it in the line; the bytes are already stored as sent.
    const auto layout = ZoneLayout::walk (zone.data(), zone.size(), 0);
    const bool older = layout.finalBlockNeedsReordering (zone.data(), zone.size());
    return "setup-zone-stored " + juce::String (z) + " " + juce::String ((int) zone.size()) + (older ? " older" : " converted");
}
