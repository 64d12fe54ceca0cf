/*
 * Reads and writes numbered parameters inside a raw zone block of big-endian bytes. Tables map a
 * parameter number to a base, an offset, a type and whether it can be written; getters and setters
 * look the number up, resolve the base to a byte position and then access the bytes. setData must
 * come first: it stores the block and locates the arp, riff, program and list parts that every
 * base except the zone's own depends on. If locating fails, zone-based fields still work, while
 * the others read as 0 and ignore writes.
 */
#include "ZoneFields.h"
#include "BigEndian.h"
#include "ObjBank.h"
#include "ZoneLayout.h"

namespace
{
using Field = ZoneFields::Field;
using B = ZoneFields::Base;
using T = ZoneFields::Type;

// A row gives the number, the base, the offset from that base, the type and whether writeField may
// store it. Parameter 11 is a signed 16-bit value at bytes 11 and 12. Parameter 26 lies 12 bytes
// into the program block, so it needs located data. Parameters 5 and 95 can be read but not
// written.
const Field zoneFields[] = {
    { 2, B::zone, 2, T::s8, true },       { 3, B::zone, 3, T::u8, true },       { 4, B::zone, 5, T::s8, true },
    { 5, B::zone, 6, T::s8, false },      { 11, B::zone, 11, T::s16, true },    { 12, B::zone, 13, T::u8, true },
    { 13, B::zone, 14, T::s8, true },     { 14, B::zone, 15, T::s8, true },     { 17, B::zone, 18, T::u8, true },
    { 18, B::zone, 19, T::u8, true },     { 19, B::zone, 20, T::s8, true },     { 21, B::zone, 21, T::s16, true },
    { 22, B::zone, 23, T::s8, true },     { 26, B::program, 12, T::s8, true },  { 28, B::program, 16, T::s8, true },
    { 31, B::zone, 27, T::s16, true },    { 33, B::zone, 29, T::s16, true },    { 34, B::zone, 31, T::u8, true },
    { 35, B::zone, 32, T::u8, true },     { 36, B::zone, 33, T::u8, true },     { 37, B::zone, 34, T::u8, true },
    { 38, B::zone, 35, T::u8, true },     { 93, B::program, 1, T::s16, true },  { 95, B::program, 3, T::s8, false },
};

// Field numbers f of a list A item (controller parameter 10 k + f).
const Field controllerFields[] = {
    { 0, B::listAItem, 4, T::s16, true }, { 2, B::listAItem, 14, T::s16, true }, { 3, B::listAItem, 16, T::s16, true },
    { 4, B::listAItem, 21, T::s8, true }, { 5, B::listAItem, 23, T::s8, true },  { 6, B::listAItem, 18, T::s8, true },
    { 7, B::listAItem, 3, T::s8, true },
};

// Field numbers f of a list B item (switch and key-trigger parameter 100 k + f).
const Field switchFields[] = {
    { 0, B::listBItem, 5, T::s16, true },  { 2, B::listBItem, 25, T::s16, true }, { 3, B::listBItem, 27, T::s16, true },
    { 4, B::listBItem, 33, T::s8, true },  { 5, B::listBItem, 35, T::s8, true },  { 6, B::listBItem, 3, T::s8, true },
    { 7, B::listBItem, 4, T::s8, true },   { 8, B::listBItem, 54, T::s8, true },  { 9, B::listBItem, 55, T::s8, true },
    { 10, B::listBItem, 46, T::s8, true }, { 11, B::listBItem, 47, T::s8, true }, { 12, B::listBItem, 48, T::s8, true },
    { 13, B::listBItem, 49, T::s8, true }, { 14, B::listBItem, 50, T::s8, true }, { 15, B::listBItem, 51, T::s8, true },
    { 16, B::listBItem, 52, T::s8, true }, { 17, B::listBItem, 53, T::s8, true }, { 18, B::listBItem, 45, T::s8, true },
    { 19, B::listBItem, 54, T::s8, true },
};

// 272 and 274 share byte 17, and 273 and 275 share byte 18, so setting one of a pair changes what
// the other reads.
const Field riffFields[] = {
    { 257, B::riff, 2, T::s8, true },   { 260, B::riff, 3, T::u32, true },  { 262, B::riff, 7, T::s8, true },
    { 263, B::riff, 8, T::s8, true },   { 264, B::riff, 9, T::s8, true },   { 265, B::riff, 10, T::s8, true },
    { 266, B::riff, 11, T::s8, true },  { 267, B::riff, 12, T::s8, true },  { 268, B::riff, 13, T::s8, true },
    { 269, B::riff, 14, T::s8, true },  { 270, B::riff, 15, T::s8, true },  { 271, B::riff, 16, T::s8, true },
    { 272, B::riff, 17, T::s8, true },  { 274, B::riff, 17, T::s8, true },  { 273, B::riff, 18, T::s8, true },
    { 275, B::riff, 18, T::s8, true },  { 276, B::riff, 19, T::s16, true }, { 278, B::riff, 23, T::s8, true },
    { 281, B::riff, 27, T::u32, true }, { 285, B::riff, 31, T::u32, true }, { 288, B::riff, 33, T::s8, true },
    { 290, B::riff, 34, T::s16, true }, { 291, B::riff, 36, T::s16, true },
};

// No row here is marked as stored, so writeField ignores them all. Number 18 has no row because
// getArpField derives it from 17.
const Field arpFields[] = {
    { 1, B::arp, 14, T::u8, false },  { 2, B::arp, 16, T::u8, false },  { 3, B::arp, 38, T::u8, false },
    { 4, B::arp, 40, T::u8, false },  { 5, B::arp, 6, T::u8, false },   { 6, B::arp, 5, T::u8, false },
    { 7, B::arp, 8, T::u8, false },   { 8, B::arp, 24, T::u8, false },  { 9, B::arp, 42, T::s8, false },
    { 11, B::arp, 9, T::u8, false },  { 12, B::arp, 22, T::s8, false }, { 13, B::arp, 23, T::u8, false },
    { 14, B::arp, 27, T::u8, false }, { 15, B::arp, 46, T::u8, false }, { 16, B::arp, 7, T::u8, false },
    { 17, B::arp, 17, T::u16, false }, { 19, B::arp, 19, T::u8, false }, { 20, B::arp, 20, T::u8, false },
    { 21, B::arp, 12, T::u8, false },
};

template <size_t N>
const Field* findField (const Field (&table)[N], int number)
{
    // The first row with the number wins. An unknown number gives null, which readField turns into
    // 0 and writeField into no write.
    for (auto& f : table)
        if (f.number == number)
            return &f;
    return nullptr;
}

constexpr int riffTempoDerived = 292;
constexpr int arpTempo = 17;
constexpr int arpFraction = 18;

int widthOf (T type)
{
    switch (type)
    {
        case T::s8: case T::u8: return 1;
        case T::s16: case T::u16: return 2;
        case T::u32: return 4;
    }
    return 1;
}

/** A list parameter split into item k and field f by signed division. */
struct ItemField
{
    int item, field;
};
// With 10 per item, 23 becomes item 2, field 3. Division truncates towards zero, so -3 becomes
// item 0, field -3, which matches no row, and -10 becomes item -1, which the list lookup rejects.
ItemField splitListParameter (int parameterNumber, int perItem)
{
    return { parameterNumber / perItem, parameterNumber % perItem };
}
} // namespace

ZoneFields::~ZoneFields() = default;

void ZoneFields::setData (const juce::MemoryBlock& bytes, Reorder reorder)
{
    // The positions belong to these exact bytes, so locating has to follow each replacement of the
    // data.
    copyBlock (data, bytes);
    locate (reorder);
}

void ZoneFields::getData (juce::MemoryBlock& destination) const
{
    copyBlock (destination, data);
}

void ZoneFields::clearPositions()
{
    arpBase = riffStart = programBase = listBFirstItem = 0;
    listAHeader = listACount = listBCount = 0;
    located = false;
}

void ZoneFields::locate (Reorder reorder)
{
    // Cleared first, so each early return leaves located false and no position from the previous
    // data.
    clearPositions();
    if (data.getSize() < (size_t) minimumLocatedSize)
        return;
    const auto layout = ZoneLayout::walk (BigEndian::bytes (data), data.getSize(), 0);
    // Positions are kept as int, so a layout ending beyond that range is refused along with an
    // incomplete one.
    if (! layout.complete || layout.end > (size_t) std::numeric_limits<int>::max())
        return;
    if (reorder == Reorder::finalBlock)
        layout.reorderFinalBlock (BigEndian::bytes (data), data.getSize());
    // The arp and program bases are kept one past their block's start, and basePosition takes the
    // 1 off again: an arp block at 200 gives arpBase 201 and position 200. Change both sides
    // together.
    arpBase = (int) layout.arpBlock + 1;
    riffStart = (int) layout.riffBlock;
    programBase = (int) layout.programBlock + 1;
    listBFirstItem = (int) layout.listBHeader + ZoneLayout::listHeaderSize;
    listAHeader = (int) layout.listAHeader;
    listACount = (int) layout.listACount;
    listBCount = (int) layout.listBCount;
    located = true;
}

void ZoneFields::getArpBlock (juce::MemoryBlock& destination) const
{
    destination.reset();
    if (! located)
        return;
    // The copy starts 3 bytes before the arp block and ends 5 bytes into the riff block, cut at
    // the end of the data: arp 200 and riff 250 give bytes 197 to 254.
    const auto from = (size_t) (arpBase - 1 - 3);
    const auto to = juce::jmin ((size_t) riffStart + 5, data.getSize());
    if (to > from)
        destination.append (BigEndian::bytes (data) + from, to - from);
}

juce::int64 ZoneFields::listItemPosition (int item, bool listB) const
{
    const int count = listB ? listBCount : listACount;
    if (! located || item < 0 || item >= count)
        return -1;
    // Items vary in length, so an item is found by adding up the lengths of those before it.
    // listBFirstItem already lies past its header; for list A the header size is added here.
    auto position = (size_t) (listB ? listBFirstItem : listAHeader + ZoneLayout::listHeaderSize);
    for (int i = 0; i < item; ++i)
        position += ZoneLayout::listItemLength (BigEndian::bytes (data), data.getSize(), position, listB);
    return (juce::int64) position;
}

juce::int64 ZoneFields::basePosition (Base base, int item) const
{
    // Answered before the located test, which keeps zone fields readable when the walk failed.
    if (base == Base::zone)
        return 0;
    if (! located)
        return -1;
    switch (base)
    {
        case Base::arp: return arpBase - 1;
        case Base::riff: return riffStart;
        case Base::program: return programBase - 1;
        case Base::listAItem: return listItemPosition (item, false);
        case Base::listBItem: return listItemPosition (item, true);
        case Base::zone: break;
    }
    return -1;
}

int ZoneFields::readField (const Field* field, int item) const
{
    // A number without a row, unlocated data and an item past the end of its list all read as 0,
    // which callers can't tell from a stored zero.
    if (field == nullptr)
        return 0;
    const auto base = basePosition (field->base, item);
    if (base < 0)
        return 0;
    const auto* bytes = BigEndian::bytes (data);
    const auto size = data.getSize();
    const auto position = base + field->offset;
    // The cast decides the sign: byte 0xF6 is -10 as s8 and 246 as u8. A u32 above 0x7FFFFFFF
    // comes back negative.
    switch (field->type)
    {
        case T::s8: return (juce::int8) BigEndian::read8 (bytes, size, position);
        case T::u8: return (int) BigEndian::read8 (bytes, size, position);
        case T::s16: return (juce::int16) BigEndian::read16 (bytes, size, position);
        case T::u16: return (int) BigEndian::read16 (bytes, size, position);
        case T::u32: return (int) BigEndian::read32 (bytes, size, position);
    }
    return 0;
}

void ZoneFields::writeField (const Field* field, int item, int value)
{
    if (field == nullptr || ! field->stored)
        return;
    const auto base = basePosition (field->base, item);
    if (base >= 0)
        BigEndian::write (BigEndian::bytes (data), data.getSize(), base + field->offset, widthOf (field->type),
                          (juce::uint32) value);
}

int ZoneFields::getParameter (int objectId, int parameterNumber) const
{
    switch (objectId)
    {
        case 43: return getZoneField (parameterNumber);
        case 7: case 37: case 70: case 441: return getControllerField (parameterNumber);
        case 39: case 41: case 111: return getSwitchField (parameterNumber);
        case 35: return getRiffField (parameterNumber);
        case 470: return getArpField (parameterNumber);
        default: return 0;
    }
}

int ZoneFields::getZoneField (int parameterNumber) const
{
    return readField (findField (zoneFields, parameterNumber), 0);
}

void ZoneFields::setZoneField (int parameterNumber, int value)
{
    writeField (findField (zoneFields, parameterNumber), 0, value);
}

bool ZoneFields::storesZoneField (int parameterNumber)
{
    const auto* field = findField (zoneFields, parameterNumber);
    return field != nullptr && field->stored;
}

int ZoneFields::getControllerField (int parameterNumber) const
{
    const auto p = splitListParameter (parameterNumber, 10);
    return readField (findField (controllerFields, p.field), p.item);
}

void ZoneFields::setControllerField (int parameterNumber, int value)
{
    const auto p = splitListParameter (parameterNumber, 10);
    writeField (findField (controllerFields, p.field), p.item, value);
}

int ZoneFields::getSwitchField (int parameterNumber) const
{
    // For example, 205 is item 2, field 5: the signed byte 35 bytes into list B's third item.
    const auto p = splitListParameter (parameterNumber, 100);
    return readField (findField (switchFields, p.field), p.item);
}

void ZoneFields::setSwitchField (int parameterNumber, int value)
{
    const auto p = splitListParameter (parameterNumber, 100);
    writeField (findField (switchFields, p.field), p.item, value);
}

int ZoneFields::getRiffField (int parameterNumber) const
{
    if (parameterNumber == riffTempoDerived)
    {
        // 276 holding 12050 gives 120. A value of 19 or less, including the 0 read from unlocated
        // data, gives the default of 120.
        const int v = getRiffField (276);
        return v > 19 ? v / 100 : 120;
    }
    return readField (findField (riffFields, parameterNumber), 0);
}

void ZoneFields::setRiffField (int parameterNumber, int value)
{
    writeField (findField (riffFields, parameterNumber), 0, value);
}

int ZoneFields::getArpField (int parameterNumber) const
{
    // 12345 in parameter 17 gives 45.
    if (parameterNumber == arpFraction)
        return getArpField (arpTempo) % 100;
    return readField (findField (arpFields, parameterNumber), 0);
}

int ZoneFields::getFirstZoneField (int parameterNumber) const
{
    const int v = getArpField (arpTempo);
    const int q = v / 100;
    // Parameter 17 holding 12050 gives 120, 0 and 50 for numbers 100, 101 and 102, while 1950
    // gives 19, 1 and 50. Any whole part below 20 is reported as 19 with 101 set, so 100 alone
    // can't tell 5 from 19.
    switch (parameterNumber)
    {
        case 100: return q >= 20 ? q : 19;
        case 101: return q < 20 ? 1 : 0;
        case 102: return v % 100;
        default: return 0;
    }
}
