/*
 * Loads synthetic setups into ObjMultiClass and compares the results with the byte positions the
 * builder reports. Loading keeps the raw bytes, finds where each zone starts and ends, and fills
 * one common object and the zone objects, on which parameter reads and writes then work through an
 * object id and a parameter number. Messages replace single parts and announce themselves as
 * change codes and as a list of arrivals. The zone count lives in common byte 67 and bounds zone
 * messages, duplication and deletion, so a name message can alter which zones are accepted.
 */
#include "model/ObjMultiClass.h"
#include "model/SetupBuilder.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

using namespace SetupBuilder;

namespace
{
juce::MemoryBlock toBlock (const std::vector<uint8_t>& v) { return { v.data(), v.size() }; }

std::vector<uint8_t> toVector (const juce::MemoryBlock& m)
{
    auto* p = static_cast<const uint8_t*> (m.getData());
    return m.isEmpty() ? std::vector<uint8_t> {} : std::vector<uint8_t> { p, p + m.getSize() };
}

/** Counts the change broadcasts, delivered at once, with the code each time. */
struct ChangeLog : juce::ChangeListener
{
    explicit ChangeLog (ObjMultiClass& m) : multi (m) { multi.addChangeListener (this); }
    ~ChangeLog() override { multi.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (multi.getChangeCode()); }
    // Change messages are posted and merged while pending, so several calls can arrive as one
    // callback carrying the latest code. Forcing delivery here makes that testable without a
    // running message loop, and the exchange leaves an empty log for the next step.
    std::vector<int> take()
    {
        multi.dispatchPendingMessages();
        return std::exchange (codes, {});
    }
    ObjMultiClass& multi;
    std::vector<int> codes;
};

} // namespace

TEST (ObjMultiClass, LocatesEveryZoneThatWasPlaced)
{
    for (int zoneCount : { 4, 5, 16 })
    {
        SCOPED_TRACE ("zones " + std::to_string (zoneCount));
        const auto setup = buildSetup ("Located", variedZones (zoneCount));
        juce::CriticalSection lock;
        ObjMultiClass multi (lock);
        multi.loadSetupBytes (toBlock (setup.bytes));
        ASSERT_EQ (multi.getZoneCount(), zoneCount);
        EXPECT_EQ (multi.getZoneOffset (0), 462);

        for (int z = 0; z < zoneCount; ++z)
        {
            const auto& at = setup.zones[(size_t) z];
            EXPECT_EQ ((size_t) multi.getZoneOffset (z), at.start) << z;
            EXPECT_EQ ((size_t) multi.getZoneLength (z), at.length()) << z;
            juce::MemoryBlock bytes;
            multi.copyZoneBytes (z, bytes);
            // Loading may rotate bytes in the final block of a zone, and then the copy differs
            // from the bytes as built. The zone object must match the copy in either case.
            if (! multi.getReorderedFlag (z))
            {
                EXPECT_EQ (toVector (bytes), slice (setup.bytes, at.start, at.end)) << z;
            }
            EXPECT_TRUE (multi.getZone (z)->isLocated()) << z;
            EXPECT_EQ (multi.getZone (z)->getDataBlock(), bytes) << z;
        }
        for (int z : { zoneCount, 16, -1 })
        {
            if (z != 16 || zoneCount < 16)
            {
                EXPECT_EQ (multi.getZoneLength (z), 0) << z;
            }
        }
        EXPECT_EQ (multi.getZoneOffset (16), 0);

        juce::MemoryBlock common;
        multi.copyCommonBytes (common);
        EXPECT_EQ (toVector (common), slice (setup.bytes, 0, 462));
        EXPECT_EQ (multi.getCommon().getName(), "Located             ");
        EXPECT_EQ (multi.getCommonByte53(), setup.bytes[53]);
    }
}

TEST (ObjMultiClass, ReadsEveryFieldGroupThroughTheDispatch)
{
    auto zones = variedZones (5);
    for (auto& z : zones)
        z.reorder = false; // the bytes read are the bytes placed
    const auto setup = buildSetup ("Reads", zones);
    const auto& b = setup.bytes;
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    multi.loadSetupBytes (toBlock (b));

    // Words are stored high byte first and signed: the bytes FF FE give -2. The cast to int16_t
    // brings in the sign.
    auto s16 = [&] (size_t at) { return (int) (int16_t) (b[at] << 8 | b[at + 1]); };
    for (int z = 0; z < 5; ++z)
    {
        SCOPED_TRACE ("zone " + std::to_string (z));
        const auto& at = setup.zones[(size_t) z];
        const auto a = at.arpBlock, e = at.riffBlock, g = at.programBlock;
        // List A is read at its last item and list B at its first. For list A the tens of the
        // parameter select the item and the units the field: with three items, 25 is field 5 of
        // item 2.
        const auto itemA = at.listAItems.back(), itemB = at.listBItems[0];
        const int lastA = (int) at.listAItems.size() - 1;
        struct Read
        {
            int objectId, parameter, expected;
        };
        // Ids such as 3, 17 and 46 read common bytes, so they expect the same value for each zone,
        // while 43, 35 and 470 follow the zone. Id 13 adds byte 88 to byte 72 only when byte 72 is
        // not 0, and the unknown id 99 reads 0.
        const Read reads[] = {
            { 43, 3, z + 1 },
            { 43, 17, b[at.start + 18] },
            { 43, 11, s16 (at.start + 11) },
            { 43, 93, s16 (g + 1) },
            { 43, 26, (int8_t) b[g + 12] },
            { 37, 10 * lastA, s16 (itemA + 4) },
            { 441, 10 * lastA + 5, (int8_t) b[itemA + 23] },
            { 39, 2, s16 (itemB + 25) },
            { 111, 15, (int8_t) b[itemB + 51] },
            { 35, 265, (int8_t) b[e + 10] },
            { 35, 290, s16 (e + 34) },
            { 470, 9, z % 2 },
            { 470, 17, b[a + 17] << 8 | b[a + 18] },
            { 3, 16, b[39] },
            { 13, 2, b[72] == 0 ? 0 : b[72] + b[88] },
            { 19, 3, b[205] },
            { 25, 15, b[261] },
            { 17, 4, s16 (110) },
            { 23, 0, s16 (134) },
            { 46, 3162, s16 (294) },
            { 15, 3175, b[313] },
            { 21, 3169, 0 },
            { 27, 0, b[301] },
            { 29, 0, b[307] },
            { 31, 0, b[303] },
            { 33, 0, b[309] },
            { 271, 0, b[312] },
            { 272, 0, s16 (294) },
            { 311, 0, b[313] },
            { 312, 0, s16 (296) },
            { 99, 0, 0 },
        };
        for (auto& r : reads)
            EXPECT_EQ (multi.getParameter (z, r.parameter, r.objectId), r.expected) << r.objectId << "/" << r.parameter;
    }
    // Object id 4 always reads the first zone.
    const auto a0 = setup.zones[0].arpBlock;
    const int tempo = b[a0 + 17] << 8 | b[a0 + 18];
    EXPECT_EQ (multi.getParameter (3, 102, 4), tempo % 100);
    EXPECT_EQ (multi.getParameter (16, 3, 43), 0);
    // Id 3 reads a common byte, yet zone -1 still yields 0, so the zone number must be in range
    // even where it selects nothing.
    EXPECT_EQ (multi.getParameter (-1, 16, 3), 0);
}

TEST (ObjMultiClass, StoresRoundTripAndReadOnlyIdsStoreNothing)
{
    const auto setup = buildSetup ("Stores", variedZones (5));
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    multi.loadSetupBytes (toBlock (setup.bytes));

    struct Store
    {
        int zone, objectId, parameter, value, readBack;
    };
    // Values are cut to the width of their field, not clamped: 0x181 keeps 0x81, which is -127 as
    // a signed byte, 40000 becomes 40000 - 65536 = -25536, and 300 keeps 300 - 256 = 44. The field
    // at 35/260 is wider than 16 bits, as 123456 comes back whole.
    const Store stores[] = {
        { 1, 43, 21, -12, -12 },     { 2, 43, 93, 8191, 8191 },    { 3, 43, 13, 0x181, -127 },
        { 0, 7, 0, -32768, -32768 }, { 4, 70, 3, 40000, -25536 },  { 1, 39, 8, -3, -3 },
        { 1, 41, 19, 9, 9 },         { 2, 35, 260, 123456, 123456 }, { 2, 35, 276, -1, -1 },
        { 0, 3, 27, 300, 44 },       { 0, 17, 15, -1, -1 },        { 0, 23, 7, -300, -300 },
        { 0, 46, 3300, 12, 12 },     { 0, 15, 3174, 255, 255 },    { 0, 27, 0, 3, 3 },
        { 0, 29, 0, 4, 4 },          { 0, 31, 0, 5, 5 },           { 0, 33, 0, 6, 6 },
        { 0, 271, 0, 7, 7 },         { 0, 272, 0, -8192, -8192 },  { 0, 311, 0, 8, 8 },
        { 0, 312, 0, 8192, 8192 },
    };
    for (auto& s : stores)
    {
        multi.setParameter (s.zone, s.parameter, s.objectId, s.value);
        EXPECT_EQ (multi.getParameter (s.zone, s.parameter, s.objectId), s.readBack) << s.objectId << "/" << s.parameter;
    }
    // Switch fields 8 and 19 share byte 54 of their item.
    EXPECT_EQ (multi.getParameter (1, 8, 111), 9);
    multi.setParameter (1, 108, 39, -3);
    EXPECT_EQ (multi.getParameter (1, 119, 41), -3);

    auto snapshot = [&] {
        std::vector<std::vector<uint8_t>> all { toVector (multi.getCommon().getData()) };
        for (int z = 0; z < 16; ++z)
            all.push_back (toVector (multi.getZone (z)->getDataBlock()));
        return all;
    };
    const auto before = snapshot();
    // Among the refusals are ids that can be read but not written, such as 470 and 13, zone
    // numbers outside 0 to 15, and single parameters, such as 5 of id 43, whose id does take other
    // stores. The readBack column is not used here.
    const Store refused[] = {
        { 0, 4, 100, 1, 0 },  { 0, 470, 17, 1, 0 }, { 0, 13, 1, 1, 0 },   { 0, 19, 1, 1, 0 },
        { 0, 25, 1, 1, 0 },   { 0, 99, 1, 1, 0 },   { 16, 43, 3, 1, 0 },  { -1, 3, 16, 1, 0 },
        { 0, 43, 5, 1, 0 },   { 0, 35, 292, 1, 0 },
    };
    for (auto& s : refused)
        multi.setParameter (s.zone, s.parameter, s.objectId, s.value);
    EXPECT_EQ (snapshot(), before);
    EXPECT_EQ (multi.getParameter (0, 1, 470), multi.getZone (0)->getArpField (1));
}

TEST (ObjMultiClass, MessageSizeRulesAndChangeCodes)
{
    const auto setup = buildSetup ("Messages", variedZones (4));
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    multi.loadSetupBytes (toBlock (setup.bytes));
    ChangeLog log (multi);
    const auto common = multi.getCommon().getData();

    // A common message must have exactly 394 bytes. These other sizes leave the data alone but are
    // still announced, and the three calls merge into one code 17.
    for (size_t size : { 393u, 395u, 0u })
        multi.setCommonMessage (filled (size, 0x11));
    EXPECT_EQ (multi.getCommon().getData(), common);
    EXPECT_EQ (log.take(), std::vector<int> { 17 });
    // The 394 bytes fill positions 68 to 461, the end of the 462 common bytes, which leaves the
    // zone count in byte 67 untouched.
    multi.setCommonMessage (filled (394, 0x11));
    EXPECT_EQ (log.take(), std::vector<int> { 17 });
    EXPECT_EQ (multi.getCommon().getByte (68), 0x11);
    EXPECT_EQ (multi.getCommon().getByte (461), 0x11);
    EXPECT_EQ (multi.getCommon().getByte (67), 4);

    const juce::MemoryBlock name ("New name", 8);
    // The name is taken even if the info block has the wrong size; only the info is dropped then,
    // so byte 23 keeps its loaded value.
    multi.setNameMessage (name, filled (44, 0x22));
    multi.setNameMessage (name, filled (46, 0x22));
    EXPECT_EQ (log.take(), std::vector<int> { 16 });
    EXPECT_EQ (multi.getCommon().getName(), "New name            ");
    EXPECT_EQ (multi.getCommon().getByte (23), setup.bytes[23]);
    EXPECT_EQ (multi.getZoneCount(), 4);
    auto info = filled (45, 0x33);
    // The 45 info bytes go to positions 23 to 67, so the last one, index 44, is the zone count.
    info[44] = 6;
    multi.setNameMessage (name, info);
    EXPECT_EQ (log.take(), std::vector<int> { 16 });
    EXPECT_EQ (multi.getCommon().getByte (23), 0x33);
    EXPECT_EQ (multi.getZoneCount(), 6);

    // Zone indexes are taken up to the count + 1 (count 6 now: 7 is taken, 8 is not).
    const auto zoneBytes = multi.getZone (1)->getDataBlock();
    struct Case
    {
        int index;
        bool taken;
    };
    for (auto c : { Case { 8, false }, Case { 16, false }, Case { -1, false }, Case { 7, true }, Case { 0, true } })
    {
        // A refused zone message announces nothing, unlike a common message of the wrong size.
        multi.setZoneMessage (zoneBytes, c.index);
        EXPECT_EQ (log.take(), c.taken ? std::vector<int> { c.index } : std::vector<int> {}) << c.index;
        if (c.taken)
        {
            EXPECT_EQ (multi.getZone (c.index)->getDataBlock(), zoneBytes);
        }
    }
    EXPECT_NE (multi.getZone (8)->getDataBlock(), zoneBytes);

    // A name message may carry a zone count above 16; no zone table goes past 16.
    info[44] = (char) 200;
    multi.setNameMessage (name, info);
    EXPECT_EQ (multi.getZoneCount(), 16);
    // With a count of 16, index 16 would pass the count + 1 rule, so the limit of the table itself
    // must stop it. insertZone finds no free place either, and byte 67 keeps its raw 200 while
    // getZoneCount gives 16.
    multi.setZoneMessage (zoneBytes, 16);
    multi.insertZone (0);
    EXPECT_EQ (multi.getCommon().getByte (67), 200);
    log.take();
}

TEST (ObjMultiClass, ZoneDuplicateAndDelete)
{
    {
        juce::CriticalSection lock;
        ObjMultiClass multi (lock);
        multi.loadSetupBytes (toBlock (buildSetup ("Sixteen", variedZones (16)).bytes));
        const auto before = multi.getZone (15)->getDataBlock();
        multi.insertZone (3);
        EXPECT_EQ (multi.getZoneCount(), 16);
        EXPECT_EQ (multi.getZone (15)->getDataBlock(), before);
    }
    {
        juce::CriticalSection lock;
        ObjMultiClass multi (lock);
        multi.loadSetupBytes (toBlock (buildSetup ("Four", variedZones (4)).bytes));
        // Four zones are the minimum, so this deletion is refused.
        multi.deleteZone (1);
        EXPECT_EQ (multi.getZoneCount(), 4);
        // The copy of zone 2 is appended as zone 4 instead of being put next to it. It matches
        // byte for byte except for the channel in byte 3, which becomes the new index + 1.
        multi.insertZone (2);
        EXPECT_EQ (multi.getZoneCount(), 5);
        auto copy = multi.getZone (2)->getDataBlock();
        auto added = multi.getZone (4)->getDataBlock();
        EXPECT_EQ (added[3], 5); // zone 4 plays on channel 5
        added[3] = copy[3];
        EXPECT_EQ (added, copy);
        EXPECT_TRUE (multi.getZone (4)->isLocated());
        EXPECT_EQ (multi.getParameter (4, 9, 470), multi.getParameter (2, 9, 470));
        for (int z : { 5, -1, 16 })
            multi.insertZone (z);
        EXPECT_EQ (multi.getZoneCount(), 5);
    }
    {
        juce::CriticalSection lock;
        ObjMultiClass multi (lock);
        multi.loadSetupBytes (toBlock (buildSetup ("Five", variedZones (5)).bytes));
        std::vector<juce::MemoryBlock> before;
        for (int z = 0; z < 5; ++z)
            before.push_back (multi.getZone (z)->getDataBlock());

        for (int z : { 5, -1, 16 })
            multi.deleteZone (z);
        EXPECT_EQ (multi.getZoneCount(), 5);

        // Zones 2 to 4 move down one place and get new channels, so each is compared with the
        // bytes it had at its old index after byte 3 is put back. Parameter 9 was z % 2 when built
        // and travels with the data, hence (z + 1) % 2.
        multi.deleteZone (1);
        EXPECT_EQ (multi.getZoneCount(), 4);
        EXPECT_EQ (multi.getZone (0)->getDataBlock(), before[0]);
        for (int z = 1; z <= 3; ++z)
        {
            auto moved = multi.getZone (z)->getDataBlock();
            EXPECT_EQ (moved[3], z + 1) << z;
            moved[3] = before[(size_t) z + 1][3];
            EXPECT_EQ (moved, before[(size_t) z + 1]) << z;
            EXPECT_EQ (multi.getParameter (z, 9, 470), (z + 1) % 2) << z;
        }
        EXPECT_EQ (multi.getZone (4)->getDataBlock(), before[4]); // outside the count, as it was
        multi.deleteZone (0);
        EXPECT_EQ (multi.getZoneCount(), 4);
    }
}

TEST (ObjMultiClass, FinalBlocksAreReorderedOncePerLoadAndOnlyInsideThemselves)
{
    auto zones = variedZones (5);
    for (auto& z : zones)
        z.reorder = false;
    zones[1].reorder = true;
    zones[1].finalCount = 4;
    zones[3].reorder = true;
    zones[3].finalCount = 2; // too short for the 12 bytes: left alone
    auto setup = buildSetup ("Reorder", zones);
    auto& b = setup.bytes;
    const auto f = setup.zones[1].finalBlock;
    b[f + 7] = 1; // after one rotation byte f + 3 asks again

    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    multi.loadSetupBytes (toBlock (b));
    for (int z = 0; z < 5; ++z)
        EXPECT_EQ (multi.getReorderedFlag (z), z == 1) << z;

    auto rotated = b;
    // The expected result turns the 12 bytes from f + 2 to f + 13 left by four: f + 6 moves to f +
    // 2, and the first four end up at f + 10. The 1 placed at f + 7 lands on f + 3.
    std::rotate (rotated.begin() + (std::ptrdiff_t) f + 2, rotated.begin() + (std::ptrdiff_t) f + 6,
                 rotated.begin() + (std::ptrdiff_t) f + 14);
    // As that byte asks for another rotation, repeated offset queries must leave the raw data
    // alone; otherwise a later pass would find the bytes turned twice.
    for (int pass = 0; pass < 3; ++pass)
    {
        for (int z = 0; z < 5; ++z)
            multi.getZoneOffset (z);
        EXPECT_EQ (toVector (multi.getRawData()), rotated) << pass;
    }
    const auto& at = setup.zones[1];
    EXPECT_EQ (toVector (multi.getZone (1)->getDataBlock()), slice (rotated, at.start, at.end));

    multi.clearReorderedFlag (1);
    EXPECT_FALSE (multi.getReorderedFlag (1));
    multi.loadSetupBytes (toBlock (b));
    EXPECT_TRUE (multi.getReorderedFlag (1));
    EXPECT_EQ (toVector (multi.getRawData()), rotated);
}

TEST (ObjMultiClass, ShortOrBrokenSetupsClearTheZoneTables)
{
    const auto good = buildSetup ("Good", variedZones (5));
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    multi.loadSetupBytes (toBlock (good.bytes));
    ASSERT_GT (multi.getZoneLength (2), 0);

    // Shorter than 1000 bytes: no zone is located, nothing lands on the old positions.
    multi.loadSetupBytes (toBlock (slice (good.bytes, 0, 999)));
    for (int z = 0; z < 16; ++z)
    {
        // Zone 0 has a fixed start at 462, right behind the common bytes, so it keeps that offset
        // even when nothing is located.
        EXPECT_EQ (multi.getZoneOffset (z), z == 0 ? 462 : 0) << z;
        EXPECT_EQ (multi.getZoneLength (z), 0) << z;
    }
    for (int z = 0; z < 5; ++z)
    {
        EXPECT_FALSE (multi.getZone (z)->isLocated()) << z;
        EXPECT_EQ (multi.getParameter (z, 257, 35), 0);
    }

    // A zone that runs past the end: the zones before it stand, it and those behind do not.
    const auto cut = good.zones[2].end - 10;
    multi.loadSetupBytes (toBlock (slice (good.bytes, 0, cut)));
    EXPECT_EQ ((size_t) multi.getZoneLength (1), good.zones[1].length());
    EXPECT_EQ (multi.getZoneLength (2), 0);
    EXPECT_EQ (multi.getZoneOffset (3), 0);
    juce::MemoryBlock bytes;
    multi.copyZoneBytes (2, bytes);
    EXPECT_TRUE (bytes.isEmpty());
    EXPECT_TRUE (multi.getZone (1)->isLocated());
    EXPECT_FALSE (multi.getZone (2)->isLocated());

    // A zone count byte above 16 takes 16 zones.
    auto many = buildSetup ("Many", variedZones (16), 300, 250);
    multi.loadSetupBytes (toBlock (many.bytes));
    EXPECT_EQ (multi.getZoneCount(), 16);
    EXPECT_EQ ((size_t) multi.getZoneOffset (15), many.zones[15].start);
    EXPECT_TRUE (multi.getZone (15)->isLocated());

    // Nothing at all.
    multi.loadSetupBytes ({});
    EXPECT_EQ (multi.getZoneCount(), 0);
    multi.copyZoneBytes (0, bytes);
    EXPECT_TRUE (bytes.isEmpty());
    multi.copyCommonBytes (bytes);
    EXPECT_TRUE (bytes.isEmpty());
    EXPECT_EQ (multi.getCommonByte53(), 0);
}

TEST (ObjMultiClass, ArrivedPartsAreKeptInOrderUntilTaken)
{
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    const auto setup = SetupBuilder::buildSetup ("Arrivals", SetupBuilder::variedZones (4));
    multi.loadSetupBytes (juce::MemoryBlock (setup.bytes.data(), setup.bytes.size()));
    const auto zone = multi.getZoneBytes (1);

    multi.setZoneMessage (zone, 2);
    multi.setNameMessage (juce::MemoryBlock (20, true), {});
    multi.setZoneMessage (zone, 0);
    // An empty common message changes no data but still counts as an arrival. Arrivals are not
    // merged the way broadcasts are, so a reader can tell which parts came and in what order.
    multi.setCommonMessage ({});
    multi.setZoneMessage (zone, 15); // refused: past the count, no arrival
    EXPECT_EQ (multi.takeArrivedParts(), (juce::Array<int> { 2, ObjMultiClass::changeName, 0, ObjMultiClass::changeCommon }));
    EXPECT_TRUE (multi.takeArrivedParts().isEmpty());

    // Nobody taking them: only the newest are kept.
    for (int i = 0; i < ObjMultiClass::maxArrivals + 10; ++i)
        multi.setZoneMessage (zone, i % 4);
    const auto kept = multi.takeArrivedParts();
    ASSERT_EQ (kept.size(), ObjMultiClass::maxArrivals);
    // The loop ends at i = maxArrivals + 9, so the first ten arrivals have been dropped and the
    // newest stands last.
    EXPECT_EQ (kept.getLast(), (ObjMultiClass::maxArrivals + 9) % 4);
}
