#include "model/subObjZone.h"
#include "model/SetupBuilder.h"

#include <gtest/gtest.h>

using namespace SetupBuilder;

namespace
{
/** One zone built alone (positions from its own start) and loaded into a zone object. */
struct BuiltZone
{
    explicit BuiltZone (const ZoneSpec& spec = {})
    {
        appendZoneTo (bytes, spec);
        zone.setData (block(), subObjZone::Reorder::none);
        EXPECT_TRUE (zone.isLocated()) << bytes.size() << " bytes";
    }
    void appendZoneTo (std::vector<uint8_t>& b, const ZoneSpec& spec) { at = appendZone (b, spec); }
    juce::MemoryBlock block() const { return { bytes.data(), bytes.size() }; }
    std::vector<uint8_t> current() const
    {
        juce::MemoryBlock m;
        zone.getData (m);
        auto* p = static_cast<const uint8_t*> (m.getData());
        return { p, p + m.getSize() };
    }

    std::vector<uint8_t> bytes;
    ZonePositions at;
    subObjZone zone;
};

struct StoreCase
{
    const char* what;
    int objectId;
    int parameter;
    int value;
    size_t position;            // where the bytes land
    std::vector<uint8_t> bytes; // what they become
    int readBack;
};
} // namespace

TEST (subObjZone, WalkRecordsThePositionsOfTheZone)
{
    ZoneSpec spec;
    spec.listAShort = { true, false };
    spec.listBShort = { false, true, false, false };
    BuiltZone z (spec);
    ASSERT_GE (z.bytes.size(), 1000u);
    ASSERT_TRUE (z.zone.isLocated());
    EXPECT_EQ (z.zone.getListAHeader(), 35);
    EXPECT_EQ (z.zone.getListACount(), 2);
    EXPECT_EQ (z.zone.getListBCount(), 4);
    EXPECT_EQ ((size_t) z.zone.getListBFirstItem(), z.at.listBItems[0]);
    EXPECT_EQ ((size_t) z.zone.getArpBase(), z.at.arpBlock + 1);
    EXPECT_EQ ((size_t) z.zone.getRiffStart(), z.at.riffBlock);
    EXPECT_EQ ((size_t) z.zone.getProgramBase(), z.at.programBlock + 1);

    juce::MemoryBlock arp;
    z.zone.getArpBlock (arp);
    const auto from = z.at.arpBlock - 3;
    ASSERT_EQ (arp.getSize(), z.at.riffBlock - z.at.arpBlock + 8);
    EXPECT_EQ (0, memcmp (arp.getData(), z.bytes.data() + from, arp.getSize()));
}

TEST (subObjZone, StoresLandOnTheirBytesAndReadBack)
{
    ZoneSpec spec;
    spec.listAShort = { false, false, true };
    spec.listBShort = { true, false, false };
    BuiltZone z (spec);
    const auto& at = z.at;
    const auto a0 = at.listAItems[0], a1 = at.listAItems[1];
    const auto b1 = at.listBItems[1], b2 = at.listBItems[2];
    const auto e = at.riffBlock, g = at.programBlock;

    const std::vector<StoreCase> cases = {
        { "zone transpose s16", 43, 21, -12, 21, { 0xFF, 0xF4 }, -12 },
        { "zone MIDI bank s16", 43, 11, 300, 11, { 0x01, 0x2C }, 300 },
        { "zone channel u8", 43, 3, 16, 3, { 16 }, 16 },
        { "zone status s8", 43, 2, -3, 2, { 0xFD }, -3 },
        { "zone key low u8", 43, 17, 200, 18, { 200 }, 200 },
        { "zone volume behind the program block", 43, 26, 100, g + 12, { 100 }, 100 },
        { "zone pan", 43, 28, -64, g + 16, { 0xC0 }, -64 },
        { "zone program number", 43, 93, -2, g + 1, { 0xFF, 0xFE }, -2 },
        { "zone list A header byte", 43, 38, 255, 35, { 0xFF }, 255 },
        { "controller destination, item 0", 7, 0, -1000, a0 + 4, { 0xFC, 0x18 }, -1000 },
        { "controller scale, item 1", 37, 12, 513, a1 + 14, { 0x02, 0x01 }, 513 },
        { "controller entry position, item 1", 70, 14, -7, a1 + 21, { 0xF9 }, -7 },
        { "controller curve, item 0", 441, 6, 9, a0 + 18, { 9 }, 9 },
        { "switch destination, item 1", 39, 100, -2, b1 + 5, { 0xFF, 0xFE }, -2 },
        { "switch mode, item 2", 41, 207, 5, b2 + 4, { 5 }, 5 },
        { "switch key 3, item 1", 111, 112, -9, b1 + 48, { 0xF7 }, -9 },
        { "switch velocity, item 2", 39, 218, 77, b2 + 45, { 77 }, 77 },
        { "riff song u32", 35, 260, 70000, e + 3, { 0x00, 0x01, 0x11, 0x70 }, 70000 },
        { "riff tempo source s16", 35, 276, -200, e + 19, { 0xFF, 0x38 }, -200 },
        { "riff release sync zone shares its byte", 35, 274, 4, e + 17, { 4 }, 4 },
        { "riff tick offset", 35, 291, 1, e + 36, { 0x00, 0x01 }, 1 },
    };
    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto before = z.current();
        switch (c.objectId)
        {
            case 43: z.zone.setZoneField (c.parameter, c.value); break;
            case 35: z.zone.setRiffField (c.parameter, c.value); break;
            case 7: case 37: case 70: case 441: z.zone.setControllerField (c.parameter, c.value); break;
            default: z.zone.setSwitchField (c.parameter, c.value); break;
        }
        const auto after = z.current();
        for (size_t i = 0; i < after.size(); ++i)
        {
            const bool inField = i >= c.position && i < c.position + c.bytes.size();
            ASSERT_EQ (after[i], inField ? c.bytes[i - c.position] : before[i]) << "byte " << i;
        }
        EXPECT_EQ (z.zone.getParameter (c.objectId, c.parameter), c.readBack);
    }

    // Switch fields 8 and 19 are one byte.
    z.zone.setSwitchField (119, -20);
    EXPECT_EQ (z.zone.getSwitchField (108), -20);
    z.zone.setSwitchField (108, 21);
    EXPECT_EQ (z.zone.getSwitchField (119), 21);
    EXPECT_EQ (z.current()[b1 + 54], 21);
}

TEST (subObjZone, ReadOnlyAndUnknownFieldsStoreNothing)
{
    BuiltZone z;
    const auto before = z.current();
    struct Case
    {
        int objectId, parameter;
    };
    const Case refused[] = {
        { 43, 5 },   { 43, 95 },   { 43, 1 },    { 43, 500 },  { 7, 1 },     { 7, 8 },     { 7, 9 },
        { 39, 1 },   { 39, 20 },   { 39, 99 },   { 35, 292 },  { 35, 250 },  { 35, 277 },  { 35, 282 },
        { 35, 286 }, { 7, -10 },   { 39, -100 }, { 7, 1000 },  { 39, 300 },
    };
    for (auto& c : refused)
    {
        switch (c.objectId)
        {
            case 43: z.zone.setZoneField (c.parameter, 0x55); break;
            case 35: z.zone.setRiffField (c.parameter, 0x55); break;
            case 7: z.zone.setControllerField (c.parameter, 0x55); break;
            default: z.zone.setSwitchField (c.parameter, 0x55); break;
        }
        EXPECT_EQ (z.current(), before) << c.objectId << "/" << c.parameter;
    }
    // Fields 5 and 95 can still be read; numbers naming no field read 0.
    EXPECT_EQ (z.zone.getZoneField (5), (int8_t) before[6]);
    EXPECT_EQ (z.zone.getZoneField (95), (int8_t) before[z.at.programBlock + 3]);
    for (int n : { 1, 250, 277, 282, 286 })
        EXPECT_EQ (z.zone.getRiffField (n), 0) << n;
    EXPECT_EQ (z.zone.getControllerField (8), 0);
    EXPECT_EQ (z.zone.getArpField (10), 0);
    EXPECT_EQ (z.zone.getParameter (4, 100), 0);
    EXPECT_EQ (z.zone.getParameter (999, 2), 0);
}

TEST (subObjZone, ListItemsPastTheCountReadZero)
{
    ZoneSpec spec;
    spec.listAShort = { false, false, false };
    spec.listBShort = { false, false };
    BuiltZone z (spec);
    z.zone.setControllerField (25, 33); // item 2, field 5: the last item
    EXPECT_EQ (z.zone.getControllerField (25), 33);
    const auto before = z.current();
    EXPECT_EQ (z.zone.getControllerField (35), 0); // item 3 of 3
    EXPECT_EQ (z.zone.getSwitchField (200), 0);    // item 2 of 2
    z.zone.setControllerField (35, 1);
    z.zone.setSwitchField (202, 1);
    EXPECT_EQ (z.current(), before);
}

TEST (subObjZone, DerivedTempoFields)
{
    BuiltZone z;
    auto bytes = z.bytes;
    const auto a = z.at.arpBlock, e = z.at.riffBlock;
    struct Case
    {
        int riffTempoSource, riffTempo;
        int arpTempo, fraction, firstTempo, clockSource;
    };
    const Case cases[] = {
        { 0, 120, 400, 0, 19, 1 },  { 512, 5, 12000, 0, 120, 0 }, { 19, 120, 1999, 99, 19, 1 },
        { 20, 0, 2000, 0, 20, 0 },  { 1999, 19, 65535, 35, 655, 0 },
    };
    for (auto& c : cases)
    {
        bytes[e + 19] = (uint8_t) (c.riffTempoSource >> 8);
        bytes[e + 20] = (uint8_t) c.riffTempoSource;
        bytes[a + 17] = (uint8_t) (c.arpTempo >> 8);
        bytes[a + 18] = (uint8_t) c.arpTempo;
        z.zone.setData ({ bytes.data(), bytes.size() }, subObjZone::Reorder::none);
        EXPECT_EQ (z.zone.getRiffField (292), c.riffTempo) << c.riffTempoSource;
        EXPECT_EQ (z.zone.getArpField (17), c.arpTempo);
        EXPECT_EQ (z.zone.getArpField (18), c.fraction) << c.arpTempo;
        EXPECT_EQ (z.zone.getFirstZoneField (100), c.firstTempo) << c.arpTempo;
        EXPECT_EQ (z.zone.getFirstZoneField (101), c.clockSource) << c.arpTempo;
        EXPECT_EQ (z.zone.getFirstZoneField (102), c.fraction);
        EXPECT_EQ (z.zone.getFirstZoneField (103), 0);
    }
}

TEST (subObjZone, ArpFieldsReadTheArpeggiatorBlockInBothModes)
{
    for (int mode : { 0, 1 })
    {
        ZoneSpec spec;
        spec.arpMode = mode;
        BuiltZone z (spec);
        const auto a = z.at.arpBlock;
        EXPECT_EQ (z.zone.getArpField (9), mode);
        EXPECT_EQ (z.zone.getArpField (1), z.bytes[a + 14]);
        EXPECT_EQ (z.zone.getArpField (12), (int8_t) z.bytes[a + 22]);
        EXPECT_EQ (z.zone.getArpField (15), z.bytes[a + 46]);
        EXPECT_EQ (z.zone.getArpField (17), z.bytes[a + 17] * 256 + z.bytes[a + 18]);
        EXPECT_EQ (z.zone.getParameter (470, 21), z.bytes[a + 12]);
        EXPECT_EQ ((size_t) z.zone.getRiffStart(), z.at.riffBlock);
    }
}

TEST (subObjZone, ShortOrBrokenZonesClearThePositions)
{
    BuiltZone z;
    ASSERT_TRUE (z.zone.isLocated());
    const auto e = z.at.riffBlock;

    // 999 bytes of a zone that was located before: nothing behind the header is read or stored.
    juce::MemoryBlock shortZone (z.bytes.data(), 999);
    z.zone.setData (shortZone);
    EXPECT_FALSE (z.zone.isLocated());
    EXPECT_EQ (z.zone.getRiffStart(), 0);
    EXPECT_EQ (z.zone.getRiffField (257), 0);
    EXPECT_EQ (z.zone.getControllerField (0), 0);
    z.zone.setRiffField (257, 9);
    z.zone.setControllerField (0, 9);
    z.zone.setZoneField (26, 9);
    EXPECT_EQ (z.current(), std::vector<uint8_t> (z.bytes.begin(), z.bytes.begin() + 999));
    EXPECT_NE (z.bytes[e + 2], 9);
    juce::MemoryBlock arp;
    z.zone.getArpBlock (arp);
    EXPECT_EQ (arp.getSize(), 0u);
    // The header fields still work on the bytes there are.
    z.zone.setZoneField (3, 7);
    EXPECT_EQ (z.zone.getZoneField (3), 7);

    // A layout that runs past the end of the data is not located either.
    auto broken = z.bytes;
    broken[z.at.listAHeader + 5] = 0x7F;
    z.zone.setData ({ broken.data(), broken.size() });
    EXPECT_FALSE (z.zone.isLocated());
    EXPECT_EQ (z.zone.getProgramId(), 0);
}

TEST (subObjZone, FinalBlockIsReorderedOnceFromOutsideAndNeverForALocatedCopy)
{
    ZoneSpec spec;
    spec.reorder = true;
    spec.finalCount = 5;
    std::vector<uint8_t> bytes;
    const auto at = appendZone (bytes, spec);
    // Make the rotated bytes ask for another rotation: f + 7 becomes f + 3.
    bytes[at.finalBlock + 7] = 1;
    const juce::MemoryBlock original (bytes.data(), bytes.size());

    subObjZone zone;
    zone.setData (original);
    juce::MemoryBlock once;
    zone.getData (once);
    const auto* p = static_cast<const uint8_t*> (once.getData());
    const auto f = at.finalBlock;
    EXPECT_EQ (p[f + 2], bytes[f + 6]);
    EXPECT_EQ (p[f + 13], bytes[f + 5]);
    EXPECT_EQ (p[f + 3], 1);

    subObjZone copy;
    copy.setData (once, subObjZone::Reorder::none);
    juce::MemoryBlock again;
    copy.getData (again);
    EXPECT_EQ (again, once);
}
