/*
 * Checks the walk over a zone of variable length against the offsets the builder noted while
 * placing its blocks. The walk gets the data, its size and a start offset, and reports the layout
 * as complete only if the whole zone lies within that size. Cut and corrupted data must therefore
 * end in an incomplete layout. The last test uses a complete layout to reorder bytes in the final
 * block and compares the whole setup with a copy taken before.
 */
#include "model/ZoneLayout.h"
#include "model/SetupBuilder.h"

#include <gtest/gtest.h>

using namespace SetupBuilder;

namespace
{
// Each list holds one flag per entry, so its size is the entry count the walk has to report.
ZoneSpec spec (int arpMode, std::vector<bool> listA, std::vector<bool> listB, int finalCount,
               std::array<uint32_t, 8> typed = { 0, 1, 2, 3, 4, 0x100, 2, 0 })
{
    ZoneSpec z;
    z.arpMode = arpMode;
    z.listAShort = std::move (listA);
    z.listBShort = std::move (listB);
    z.finalCount = finalCount;
    z.typedBlocks = typed;
    return z;
}
} // namespace

TEST (ZoneLayout, WalkFindsEveryBlockThatWasPlaced)
{
    const std::vector<ZoneSpec> cases = {
        spec (0, {}, {}, 0),
        spec (1, {}, {}, 0),
        spec (0, { true }, { true }, 1),
        spec (1, { false, true, false }, { false, false, true }, 3),
        spec (0, { true, true, true, true }, { false }, 10, { 5, 5, 5, 5, 5, 5, 5, 5 }),
        spec (1, { false }, { true, true }, 2, { 3, 3, 3, 3, 4, 4, 4, 4 }),
        spec (2, { false, false }, {}, 7, { 1, 0, 0x7FFFFFFF, 2, 9, 3, 1, 4 }),
    };
    std::vector<ZoneSpec> zones = cases;
    const auto setup = buildSetup ("Layouts", zones);
    const auto* data = setup.bytes.data();
    const auto size = setup.bytes.size();

    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE ("zone " + std::to_string (i));
        const auto& at = setup.zones[i];
        // The size is that of the whole setup, so for a zone with others behind it the walk must
        // find the end from the zone's own counts, not from the end of the data.
        const auto layout = ZoneLayout::walk (data, size, at.start);
        ASSERT_TRUE (layout.complete);
        EXPECT_EQ (layout.listAHeader, at.listAHeader);
        EXPECT_EQ (layout.listACount, cases[i].listAShort.size());
        EXPECT_EQ (layout.listBHeader, at.listBHeader);
        EXPECT_EQ (layout.listBCount, cases[i].listBShort.size());
        EXPECT_EQ (layout.typedBlocks, at.typedBlocks);
        EXPECT_EQ (layout.arpBlock, at.arpBlock);
        EXPECT_EQ (layout.riffBlock, at.riffBlock);
        EXPECT_EQ (layout.programBlock, at.programBlock);
        EXPECT_EQ (layout.finalBlock, at.finalBlock);
        EXPECT_EQ (layout.finalCount, (size_t) cases[i].finalCount);
        EXPECT_EQ (layout.end, at.end);
        EXPECT_EQ (layout.length(), at.length());
    }
}

TEST (ZoneLayout, WalkEndsAtTheEndOfTheData)
{
    const auto setup = buildSetup ("Cut", { spec (0, { false }, { false }, 3), spec (1, { true }, { false }, 5) }, 0);
    const auto& first = setup.zones[0];
    const auto& second = setup.zones[1];

    // Every cut inside a zone leaves it incomplete; the whole zone is complete.
    for (size_t cut = first.start; cut < first.end; cut += 7)
        EXPECT_FALSE (ZoneLayout::walk (setup.bytes.data(), cut, first.start).complete) << cut;
    // The end is exclusive: a size equal to it is just enough, and one byte less is not.
    EXPECT_TRUE (ZoneLayout::walk (setup.bytes.data(), first.end, first.start).complete);
    EXPECT_FALSE (ZoneLayout::walk (setup.bytes.data(), second.end - 1, second.start).complete);
    EXPECT_TRUE (ZoneLayout::walk (setup.bytes.data(), second.end, second.start).complete);

    // Counts and lengths from corrupt bytes end the walk instead of running on.
    struct Corruption
    {
        const char* what;
        // An offset into the whole setup, not into the zone.
        size_t position;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Corruption> corruptions = {
        { "list A count", first.listAHeader + 5, { 0xFF, 0xFF, 0xFF, 0xFF } },
        { "list B count", first.listBHeader + 5, { 0x7F, 0xFF, 0xFF, 0xF0 } },
        { "final block count", first.finalBlock, { 0xFF, 0xFF } },
        { "flagged section length", first.arpBlock + 49 + 2, { 0xFF, 0xFF } },
    };
    for (auto& c : corruptions)
    {
        // A fresh copy for each case, so that one corruption can't hide the effect of the next.
        auto bytes = setup.bytes;
        std::copy (c.bytes.begin(), c.bytes.end(), bytes.begin() + (std::ptrdiff_t) c.position);
        // The data is made to end where the second zone starts, so an inflated count can't be
        // satisfied with that zone's bytes.
        const auto layout = ZoneLayout::walk (bytes.data(), second.start, first.start);
        EXPECT_FALSE (layout.complete) << c.what;
    }
    EXPECT_FALSE (ZoneLayout::walk (setup.bytes.data(), setup.bytes.size(), setup.bytes.size()).complete);
    EXPECT_FALSE (ZoneLayout::walk (nullptr, 0, 0).complete);
}

TEST (ZoneLayout, FinalBlockIsRotatedOnlyInsideItself)
{
    for (int count : { 2, 3, 6 })
    {
        SCOPED_TRACE ("final count " + std::to_string (count));
        auto z = spec (0, { false }, { false }, count);
        z.reorder = true;
        auto setup = buildSetup ("Rotate", { z, spec (1, {}, {}, 3) }, 0);
        auto& bytes = setup.bytes;
        // The reorder works in place, so the expected bytes have to come from a copy.
        const auto before = bytes;
        const auto f = setup.zones[0].finalBlock;
        const auto layout = ZoneLayout::walk (bytes.data(), bytes.size(), setup.zones[0].start);
        ASSERT_TRUE (layout.complete);

        // The block takes 4 * count + 4 bytes and the rotation reaches up to offset 14. A count of
        // 2 gives 12 bytes, so the call must refuse and change nothing; 3 gives 16 and is the
        // smallest count that fits.
        const bool fits = 4 * count + 4 >= 14;
        EXPECT_EQ (layout.reorderFinalBlock (bytes.data(), bytes.size()), fits);
        // The loop covers the whole setup, so a stray write into the neighbouring zone fails as
        // well.
        for (size_t i = 0; i < bytes.size(); ++i)
        {
            const bool inside = fits && i >= f + 2 && i < f + 14;
            // The 12 bytes from f + 2 turn left by 4: f + 2 takes the byte of f + 6, f + 9 that of
            // f + 13, and the last four, from f + 10, take the old f + 2 to f + 5.
            const size_t from = ! inside ? i : (i < f + 10 ? i + 4 : i - 8);
            ASSERT_EQ (bytes[i], before[from]) << "byte " << i;
        }
    }
}
