#pragma once

// Writes setups byte by byte in the instrument's layout and records where it put every
// block, so that tests can check the zone walk against positions that were placed, not
// parsed.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace SetupBuilder
{
struct ZoneSpec
{
    int channel = 1;
    /** One entry per list A item: true for a short (3-byte) item, false for 53 bytes. */
    std::vector<bool> listAShort { false, true, false };
    /** One entry per list B item: true for a short (4-byte) item, false for 157 bytes. */
    std::vector<bool> listBShort { false, false, true };
    /** The types of the eight typed blocks (0-4, anything else a plain 6-byte block). */
    std::array<uint32_t, 8> typedBlocks { 0, 1, 2, 3, 4, 0x100, 2, 0 };
    int arpMode = 0;
    /** Mode other than 1: flag and length of the four sections. */
    std::array<std::pair<int, int>, 4> sections { { { 1, 240 }, { 0, 50 }, { 1, 0 }, { 1, 30 } } };
    /** Mode 1: the length bytes of the step chain (entry 3 unused: that step is 6 bytes). */
    std::array<int, 5> steps { 200, 180, 100, 4, 60 };
    int finalCount = 4;
    /** Byte 3 of the final block is 1: the block is rotated when located. */
    bool reorder = false;
    /** Seed of the filler written into every byte the layout does not fix. */
    int filler = 0;
    /** The arpeggiator block grows until the zone has at least this many bytes. */
    size_t minimumSize = 1000;
};

struct ZonePositions
{
    size_t start = 0, listAHeader = 0, listBHeader = 0, typedBlocks = 0;
    size_t arpBlock = 0, riffBlock = 0, programBlock = 0, finalBlock = 0, end = 0;
    std::vector<size_t> listAItems, listBItems;
    size_t length() const { return end - start; }
};

inline void put8 (std::vector<uint8_t>& b, size_t at, int v)
{
    if (b.size() <= at)
        b.resize (at + 1, 0);
    b[at] = (uint8_t) v;
}

inline void putBE (std::vector<uint8_t>& b, size_t at, int width, uint32_t v)
{
    for (int i = 0; i < width; ++i)
        put8 (b, at + (size_t) i, (int) (v >> (8 * (width - 1 - i))) & 0xFF);
}

/** Appends one zone to `b` (which must already hold everything before it). */
inline ZonePositions appendZone (std::vector<uint8_t>& b, ZoneSpec z, bool grown = false)
{
    ZonePositions at;
    at.start = b.size();
    const size_t s = at.start;
    std::vector<size_t> fixed; // bytes the layout sets, written after the filler

    // Work out the positions first; then fill; then write the structure.
    size_t p = s + 35;
    at.listAHeader = p;
    p += 8;
    for (bool shortItem : z.listAShort)
    {
        at.listAItems.push_back (p);
        p += shortItem ? 3 : 53;
    }
    at.listBHeader = p;
    p += 8;
    for (bool shortItem : z.listBShort)
    {
        at.listBItems.push_back (p);
        p += shortItem ? 4 : 157;
    }
    at.typedBlocks = p;
    std::vector<size_t> typedStarts;
    for (auto type : z.typedBlocks)
    {
        typedStarts.push_back (p);
        static const size_t lengths[] = { 10, 12, 21, 39, 9 };
        p += type < 5 ? lengths[type] : 6;
    }
    p += 4;
    at.arpBlock = p;
    std::vector<std::pair<size_t, int>> arpBytes { { p + 42, z.arpMode == 1 ? 1 : z.arpMode } };
    std::vector<std::pair<size_t, uint32_t>> arpWords;
    if (z.arpMode == 1)
    {
        size_t x = p + 52;
        const int tails[] = { 6, 6, 4, 0, 4 };
        for (int i = 0; i < 5; ++i)
        {
            if (i == 3)
            {
                x += 6;
                continue;
            }
            arpBytes.push_back ({ x, z.steps[(size_t) i] });
            x += (size_t) z.steps[(size_t) i] + (size_t) tails[i];
        }
        at.riffBlock = x - 8;
    }
    else
    {
        size_t q = p + 49;
        for (int i = 0; i < 4; ++i)
        {
            if (i > 0)
                q += 3;
            const auto [flag, length] = z.sections[(size_t) i];
            arpBytes.push_back ({ q, flag });
            arpWords.push_back ({ q + 2, (uint32_t) length });
            q += 3;
            if (flag > 0 && length > 0)
                q += (size_t) length;
        }
        at.riffBlock = q;
    }
    at.programBlock = at.riffBlock + 44;
    at.finalBlock = at.programBlock + 8;
    at.end = at.finalBlock + 4 * (size_t) z.finalCount + 4;

    if (! grown && at.length() < z.minimumSize)
    {
        auto missing = (int) (z.minimumSize - at.length());
        if (z.arpMode == 1)
        {
            for (size_t i : { 0, 1, 2, 4 }) // step 3 is the fixed 6 bytes
            {
                const int more = std::min (missing, 255 - z.steps[i]);
                z.steps[i] += more;
                missing -= more;
            }
        }
        else
        {
            z.sections[0].first = 1;
            z.sections[0].second += missing;
        }
        return appendZone (b, z, true);
    }

    // Filler below 0x80, so that no long list item reads as a short one.
    for (size_t i = s; i < at.end; ++i)
        put8 (b, i, (int) ((i - s) * 7 + (size_t) z.filler * 13 + 5) % 0x7F);

    put8 (b, s + 3, z.channel);
    putBE (b, at.listAHeader + 5, 4, (uint32_t) z.listAShort.size());
    for (size_t i = 0; i < z.listAShort.size(); ++i)
        if (z.listAShort[i])
            put8 (b, at.listAItems[i] + 3, 0xFF);
    putBE (b, at.listBHeader + 5, 4, (uint32_t) z.listBShort.size());
    for (size_t i = 0; i < z.listBShort.size(); ++i)
        if (z.listBShort[i])
            put8 (b, at.listBItems[i] + 4, 0xFF);
    for (size_t i = 0; i < typedStarts.size(); ++i)
        putBE (b, typedStarts[i] + 3, 4, z.typedBlocks[i]);
    for (auto [pos, v] : arpBytes)
        put8 (b, pos, v);
    for (auto [pos, v] : arpWords)
        putBE (b, pos, 2, v);
    putBE (b, at.finalBlock, 2, (uint32_t) z.finalCount);
    put8 (b, at.finalBlock + 3, z.reorder ? 1 : 0);
    return at;
}

struct Setup
{
    std::vector<uint8_t> bytes;
    std::vector<ZonePositions> zones;
};

/** A whole setup: name, "VX7", the information bytes, the zone count, the common
    parameters (a filler), the zones and `trailing` further bytes. `zoneCount` is what
    byte 67 says (by default the number of zones written). */
inline Setup buildSetup (const std::string& name, const std::vector<ZoneSpec>& zones, size_t trailing = 300,
                         int zoneCount = -1)
{
    Setup setup;
    auto& b = setup.bytes;
    b.assign (462, 0);
    for (size_t i = 0; i < 20; ++i)
        b[i] = (uint8_t) (i < name.size() ? name[i] : ' ');
    b[20] = 'V';
    b[21] = 'X';
    b[22] = '7';
    for (size_t i = 23; i < 462; ++i)
        b[i] = (uint8_t) ((i * 11 + 3) & 0xFF);
    b[67] = (uint8_t) (zoneCount < 0 ? (int) zones.size() : zoneCount);
    for (auto& z : zones)
        setup.zones.push_back (appendZone (b, z));
    for (size_t i = 0; i < trailing; ++i)
        b.push_back ((uint8_t) (i & 0x7F));
    return setup;
}

/** Zone specs on channels i + 1 with varied layouts: both arpeggiator modes, short and
    long list items, every typed block kind and final blocks of several sizes. */
inline std::vector<ZoneSpec> variedZones (int count)
{
    std::vector<ZoneSpec> zones;
    for (int i = 0; i < count; ++i)
    {
        ZoneSpec z;
        z.channel = i + 1;
        z.filler = i;
        z.arpMode = i % 2;
        z.finalCount = 3 + i % 4;
        z.reorder = i == 2;
        z.listAShort.assign ((size_t) (1 + i % 3), false);
        z.listAShort[0] = i % 2 == 1;
        z.listBShort.assign ((size_t) (2 + i % 2), false);
        z.listBShort.back() = true;
        for (size_t t = 0; t < 8; ++t)
            z.typedBlocks[t] = (uint32_t) ((t + (size_t) i) % 6 == 5 ? 0x200 : (t + (size_t) i) % 6);
        zones.push_back (z);
    }
    return zones;
}
} // namespace SetupBuilder
