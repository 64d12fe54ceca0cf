/*
 * Keeps the 64 arrangement records and the current record, and converts them to and from control
 * rows and saved state chunks. Every change to the slots goes through changeSlots, which copies
 * the chunk in force into a free version, edits the copy and swaps it in; the slot getters go
 * through readChunk and copy out what they need. makeRecordFromState gathers rows into the current
 * record and applyRecordToState spreads a record back over them; neither alters a slot. Row
 * callbacks run before or after the bank's lock is held, not under it.
 */
#include "PlugBank.h"
#include "ObjectMessage.h"
#include "model/ByteText.h"

#include <cstring>
#include <iterator>
#include <thread>

namespace
{
// Record fields and the rows they mirror.
constexpr int programsOffset = 24;
constexpr int firstProgramRow = 11; // row 11 + 16 k for channel k + 1
constexpr int multiOffset = 56;

// One global value's place in the record and its control row. Saving and applying walk the same
// table, so an entry added here takes part in both, but numRecordRows must grow with it.
struct ByteField
{
    int offset, row, width; // width 2: big-endian 16-bit
};
constexpr ByteField globalFields[] = {
    { 56, 2304, 2 }, // current multi
    { 58, 2305, 1 }, // playing mode
    { 59, 2306, 2 }, // AUX 1 override chain
    { 61, 2307, 1 }, // AUX 1 override on
    { 62, 2308, 1 }, // AUX 1 override modulation
    { 63, 2309, 2 }, // AUX 2 override chain
    { 65, 2310, 1 }, // AUX 2 override on
    { 66, 2311, 1 }, // AUX 2 override modulation
};

// The default bank: three named arrangements and 61 unnamed ones.
struct DefaultArrangement
{
    const char* name;
    int programs[16];
    int multi, mode;
    juce::uint8 overrides[8]; // bytes 59-66
};
const DefaultArrangement namedDefaults[] = {
    { "EDM", { 42, 542, 631, 600, 521, 1373, 508, 507, 1267, 937, 1501, 1502, 1503, 1469, 1228, 1346 }, 1, 1, {} },
    { "Hip Hop", { 54, 878, 631, 628, 523, 306, 676, 840, 571, 894, 883, 930, 31, 126, 294, 993 }, 1, 1, {} },
    { "Rock", { 14, 59, 867, 841, 845, 161, 681, 112, 53, 884, 883, 952, 966, 429, 277, 606 }, 1, 1, {} },
};
const DefaultArrangement unnamedDefault = {
    "------------------------", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, 0, 0, { 0, 0, 0, 0, 0x7F, 0, 0, 0x40 }
};
// The carried bytes 67-299 that every default record holds (all others zero).
constexpr std::pair<int, int> defaultCarriedBytes[] = {
    { 69, 64 }, { 78, 111 }, { 79, 34 }, { 80, 101 }, { 82, 31 }, { 84, 20 },
    { 191, 127 }, { 194, 64 }, { 207, 2 }, { 210, 45 }, { 212, 49 },
};

// High byte first: 1373 is stored as 5 and 93, and getWord gives back 5 * 256 + 93. Bits above the
// sixteenth are dropped.
void putWord (juce::uint8* record, int offset, int value)
{
    record[offset] = (juce::uint8) ((value >> 8) & 0xFF);
    record[offset + 1] = (juce::uint8) (value & 0xFF);
}

int getWord (const juce::uint8* record, int offset)
{
    return record[offset] * 256 + record[offset + 1];
}

// Slot 2 starts at 17 + 10 + 2 * 300 = 627. The slot is not checked here, so callers do that
// first.
const juce::uint8* slotIn (const juce::uint8* chunk, int slot)
{
    return chunk + PlugBank::bankTagLength + PlugBank::versionLength + slot * PlugBank::recordSize;
}
} // namespace

PlugBank::PlugBank()
{
    // Publishes a first version with zeroed slots. Without it readChunk would follow a null
    // pointer, as inForce starts at index 0 and no version is allocated yet.
    changeSlots ([] (juce::uint8*) {});
}

PlugBank::~PlugBank() = default;

template <typename Read>
void PlugBank::readChunk (Read&& read) const
{
    // Taking the version and counting the reader are one add, so no change can slip between
    // them; the version is only written again once `released` has caught up with that count.
    const auto word = inForce.fetch_add (1, std::memory_order_acq_rel);
    // The add returns the word as it was before, with the index in its top 16 bits: version 3 with
    // five earlier readers gives (3 << 48) + 5, and the shift leaves 3.
    auto& version = *versions[(size_t) (word >> countBits)];
    read (static_cast<const juce::uint8*> (version.chunk));
    // Pairs with the acquire load in freeVersion: a change that sees this count also sees that the
    // reader has finished with the chunk, so it may overwrite it.
    version.released.fetch_add (1, std::memory_order_acq_rel);
}

int PlugBank::freeVersion()
{
    for (;;)
    {
        for (int i = 0; i < maxVersions; ++i)
        {
            // The version in force has to be skipped by index: its `taken` stays 0 until it is
            // replaced, so before its first reader finishes it would compare as free.
            if (i == publishedIndex)
                continue;
            auto& version = versions[(size_t) i];
            if (version == nullptr)
            {
                version = std::make_unique<Version>();
                return i;
            }
            // Five taken and four released means one reader is still copying. A replaced version
            // that nobody read compares 0 with 0 and is free at once.
            if (version->released.load (std::memory_order_acquire) == version->taken)
                return i;
        }
        // Every other version is being copied by a reader: they never wait, so this is short.
        std::this_thread::yield();
    }
}

// Takes no reader count, so the pointer holds only while the caller keeps bankLock, which stops a
// change from replacing and reusing this version.
const juce::uint8* PlugBank::publishedSlot (int slot) const
{
    return versions[(size_t) publishedIndex]->chunk + bankTagLength + versionLength + slot * recordSize;
}

template <typename Change>
void PlugBank::changeSlots (Change&& change)
{
    constexpr size_t header = (size_t) (bankTagLength + versionLength);
    const juce::ScopedLock sl (bankLock);
    const int next = freeVersion();
    auto& version = *versions[(size_t) next];
    auto* bytes = version.chunk;
    // Starting from the chunk in force lets `change` touch only its own bytes; the other slots
    // carry over. Each change therefore copies all 19227 bytes, however small the edit.
    if (publishedIndex >= 0)
        std::memcpy (bytes, versions[(size_t) publishedIndex]->chunk, (size_t) bankChunkSize);
    std::memcpy (bytes, bankTag, (size_t) bankTagLength);
    std::memcpy (bytes + bankTagLength, versionText, (size_t) versionLength);
    change (bytes + header);
    // The counters are reset before the exchange: from then on readers may already be adding to
    // `released`, and a later reset would lose their counts.
    version.taken = 0;
    version.released.store (0, std::memory_order_relaxed);
    // One atomic step puts the new version in force with a reader count of 0 and yields the old
    // word, whose low 48 bits are the final number of readers of the old version.
    const auto old = inForce.exchange ((juce::uint64) next << countBits, std::memory_order_acq_rel);
    if (publishedIndex >= 0)
        versions[(size_t) publishedIndex]->taken = old & countMask;
    publishedIndex = next;
}

// All 64 records are written in one change, so a reader gets either the former bank or the
// complete default one, never a mixture.
void PlugBank::loadDefaultBank()
{
    changeSlots ([] (juce::uint8* slots) {
        for (int slot = 0; slot < numSlots; ++slot)
        {
            const auto& def = slot < 3 ? namedDefaults[slot] : unnamedDefault;
            auto* record = slots + slot * recordSize;
            // The slots begin as a copy of the former bank, so bytes not set below would otherwise
            // keep their old values.
            std::memset (record, 0, (size_t) recordSize);
            writeName (record, def.name);
            for (int k = 0; k < 16; ++k)
                putWord (record, programsOffset + 2 * k, def.programs[k]);
            putWord (record, multiOffset, def.multi);
            record[58] = (juce::uint8) def.mode;
            std::memcpy (record + 59, def.overrides, sizeof (def.overrides));
            for (auto [offset, value] : defaultCarriedBytes)
                record[offset] = (juce::uint8) value;
        }
    });
}

// Writes exactly 24 bytes with no terminator. Once the text runs out, `p` stays at its end and the
// rest becomes blanks; a character outside the mapped range, such as code 200, also becomes a
// blank.
void PlugBank::writeName (juce::uint8* dest, const juce::String& name)
{
    auto p = name.getCharPointer();
    for (int i = 0; i < nameLength; ++i)
    {
        const auto c = p.isEmpty() ? (juce::juce_wchar) ' ' : p.getAndAdvance();
        dest[i] = ObjectMessage::mapNameCharacter (c);
    }
}

void PlugBank::setRecordName (int slot, const juce::String& name)
{
    if (! isSlot (slot))
        return;
    changeSlots ([&] (juce::uint8* slots) { writeName (slots + slot * recordSize, name); });
}

juce::String PlugBank::getRecordName (int slot) const
{
    if (! isSlot (slot))
        return {};
    juce::String name;
    // The name has to be copied out inside the callback: once that returns, the version counts as
    // handed back and a later change may overwrite it.
    readChunk ([&] (const juce::uint8* chunk) { name = ByteText::fromBytes (slotIn (chunk, slot), (size_t) nameLength); });
    return name;
}

juce::MemoryBlock PlugBank::getRecordNameBytes (int slot) const
{
    // Outside the bank the result is 23 zero bytes rather than an empty block, so its size is the
    // same for any slot.
    if (! isSlot (slot))
        return juce::MemoryBlock ((size_t) nameLength - 1, true);
    juce::MemoryBlock bytes;
    readChunk ([&] (const juce::uint8* chunk) { bytes.replaceAll (slotIn (chunk, slot), (size_t) nameLength - 1); });
    return bytes;
}

bool PlugBank::setRecord (int slot, const void* record, size_t size)
{
    if (! isSlot (slot) || record == nullptr || size < (size_t) recordSize)
        return false;
    changeSlots ([&] (juce::uint8* slots) { std::memmove (slots + slot * recordSize, record, (size_t) recordSize); });
    return true;
}

bool PlugBank::setRecord (int slot, const juce::MemoryBlock& record)
{
    return setRecord (slot, record.getData(), record.getSize());
}

juce::MemoryBlock PlugBank::getRecord (int slot) const
{
    if (! isSlot (slot))
        return juce::MemoryBlock ((size_t) recordSize, true);
    juce::MemoryBlock record;
    readChunk ([&] (const juce::uint8* chunk) { record.replaceAll (slotIn (chunk, slot), (size_t) recordSize); });
    return record;
}

juce::MemoryBlock PlugBank::getCurrentRecord() const
{
    const juce::ScopedLock sl (bankLock);
    return currentRecord;
}

juce::MemoryBlock PlugBank::getBankData() const
{
    juce::MemoryBlock slots;
    // A single read takes all slots from one version; fetching them one by one with getRecord
    // could mix records from before and after a change.
    readChunk ([&] (const juce::uint8* chunk) { slots.replaceAll (slotIn (chunk, 0), (size_t) bankSize); });
    return slots;
}

juce::MemoryBlock PlugBank::makeRecordFromState (int slot, const juce::String& name, const RowReader& values)
{
    // The rows first: the reader may take stateLock, which is never taken under the bank's lock.
    static_assert (std::size (globalFields) + 16 == numRecordRows);
    int rowValues[numRecordRows];
    for (int k = 0; k < 16; ++k)
        rowValues[k] = values (firstProgramRow + 16 * k);
    for (size_t i = 0; i < std::size (globalFields); ++i)
        rowValues[16 + i] = values (globalFields[i].row);

    const juce::ScopedLock sl (bankLock);
    // The slot matters only while there is no current record. Later calls build on the existing
    // one, so bytes 67-299 of the last applied record are carried into the result even if `slot`
    // differs.
    if (currentRecord.getSize() != (size_t) recordSize)
        currentRecord = isSlot (slot) ? juce::MemoryBlock (publishedSlot (slot), (size_t) recordSize)
                                      : juce::MemoryBlock ((size_t) recordSize, true);

    auto* record = static_cast<juce::uint8*> (currentRecord.getData());
    writeName (record, name);
    for (int k = 0; k < 16; ++k)
        putWord (record, programsOffset + 2 * k, rowValues[k]);
    // A two-byte field such as row 2306 with value 300 becomes bytes 1 and 44 at 59 and 60; a
    // one-byte field keeps only its low eight bits.
    for (size_t i = 0; i < std::size (globalFields); ++i)
    {
        const auto& f = globalFields[i];
        const int v = rowValues[16 + i];
        if (f.width == 2)
            putWord (record, f.offset, v);
        else
            record[f.offset] = (juce::uint8) (v & 0xFF);
    }
    return currentRecord;
}

bool PlugBank::applyRecordToState (const juce::MemoryBlock& record, const RowWriter& values)
{
    if (record.getSize() < (size_t) recordSize)
        return false;
    // Bytes beyond 300 are cut off here, which keeps the current record at the exact size that
    // makeRecordFromState tests for.
    const juce::MemoryBlock copy (record.getData(), (size_t) recordSize);
    {
        const juce::ScopedLock sl (bankLock);
        currentRecord = copy;
    }
    // Written from the copy, outside the bank's lock: the writer may take stateLock.
    const auto* r = static_cast<const juce::uint8*> (copy.getData());
    for (int k = 0; k < 16; ++k)
        values (firstProgramRow + 16 * k, getWord (r, programsOffset + 2 * k));
    for (const auto& f : globalFields)
        values (f.row, f.width == 2 ? getWord (r, f.offset) : r[f.offset]);
    return true;
}

//==============================================================================
void PlugBank::writeBankState (juce::MemoryBlock& out) const
{
    readChunk ([&] (const juce::uint8* chunk) { out.append (chunk, (size_t) bankChunkSize); });
}

bool PlugBank::readBankState (const void* data, size_t size)
{
    constexpr size_t header = (size_t) (bankTagLength + versionLength);
    // The smallest accepted chunk is 17 + 10 + 300 = 327 bytes. The version text is skipped
    // without being compared.
    if (data == nullptr || size < header + (size_t) recordSize || std::memcmp (data, bankTag, (size_t) bankTagLength) != 0)
        return false;
    // Whole records only: a cut-off record would leave its slot half old, half new.
    const size_t records = juce::jmin ((size - header) / (size_t) recordSize, (size_t) numSlots);
    changeSlots ([&] (juce::uint8* slots) {
        std::memmove (slots, static_cast<const juce::uint8*> (data) + header, records * (size_t) recordSize);
    });
    return true;
}

void PlugBank::writeArrangementState (const juce::MemoryBlock& record, juce::MemoryBlock& out)
{
    // A short record is filled up with zeros and a long one cut, so the appended state is 19 + 10
    // + 300 = 329 bytes whatever comes in.
    juce::MemoryBlock whole ((size_t) recordSize, true);
    whole.copyFrom (record.getData(), 0, juce::jmin (record.getSize(), (size_t) recordSize));
    out.append (arrangementTag, (size_t) arrangementTagLength);
    out.append (versionText, (size_t) versionLength);
    out.append (whole.getData(), whole.getSize());
}

juce::MemoryBlock PlugBank::readArrangementState (const void* data, size_t size)
{
    if (data == nullptr || size < (size_t) arrangementStateSize
        || std::memcmp (data, arrangementTag, (size_t) arrangementTagLength) != 0)
        return {};
    return juce::MemoryBlock (static_cast<const juce::uint8*> (data) + arrangementTagLength + versionLength, (size_t) recordSize);
}

int PlugBank::findTagInBlock (const char* tag, const void* block, size_t size, int limit)
{
    const auto tagLength = std::strlen (tag);
    if (block == nullptr || tagLength == 0 || size < tagLength)
        return -1;
    const auto* bytes = static_cast<const juce::uint8*> (block);
    // A tag may start no later than size - tagLength: with 50 bytes, a 17-character tag and limit
    // 100, positions 0 to 33 are tried. A limit of 0 or less tries none.
    const size_t last = juce::jmin ((size_t) juce::jmax (limit, 0), size - tagLength + 1);
    for (size_t p = 0; p < last; ++p)
        if (std::memcmp (bytes + p, tag, tagLength) == 0)
            return (int) p;
    return -1;
}
