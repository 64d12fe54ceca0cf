/*
 * Builds artificial banks of effect chains and checks what ObjFXChainClass reads from them. Two
 * tests use static lookups alone, from algorithm number to four-character unit id and from id to
 * categories. The other two index a bank first, since filing and unit walking read chains through
 * the object's bank member. Each walk overwrites the same public arrays and counters, so results
 * are checked before the next chain is parsed.
 */
#include "model/FxChainPayload.h"
#include "model/ObjFXChainClass.h"

#include <gtest/gtest.h>

namespace
{
    void indexChains (ObjFXChainClass& chains, const BankBuilder& builder, int highest = 8192)
    {
        chains.bank.indexBank (156, builder.block(), highest);
    }
}

TEST (ObjFXChainClass, UnitIdsAcrossTheTable)
{
    struct Case { int algorithm; const char* id; };
    const Case cases[] = {
        { -1, "    " }, { 0, "    " }, { 1, "Rvrb" }, { 3, "GRvb" }, { 15, "Rvrb" }, { 16, "    " }, { 49, "    " },
        { 50, "RvCm" }, { 53, "Vocl" }, { 56, "RvCm" }, { 57, "    " }, { 104, "GLvb" }, { 106, "DlyR" },
        { 150, "Dly " }, { 157, "    " }, { 192, "Dly " }, { 252, "    " }, { 259, "Phsr" }, { 283, "    " },
        { 290, "TWX " }, { 297, "Roto" }, { 298, "TWXa" }, { 299, "TWXb" }, { 324, "    " }, { 346, "    " },
        { 350, "EQ  " }, { 391, "    " }, { 424, "    " }, { 474, "    " }, { 480, "PchF" }, { 500, "TDst" },
        { 503, "    " }, { 580, "TWXa" }, { 600, "Reso" }, { 601, "    " }, { 1500, "    " }, { 1501, "    " },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ObjFXChainClass::unitIdText (c.algorithm), c.id) << c.algorithm;
    // The table holds four characters per id: 6004 / 4 = 1501 entries, so 1500 is the last index
    // inside it. Indexes -1 and 1501 fall outside and give four blanks, the same answer as an
    // entry without a unit id.
    EXPECT_EQ (ObjFXChainClass::getUnitIdTable().size(), 6004u);
}

TEST (ObjFXChainClass, UnitIdsFileUnderTheirCategories)
{
    struct Case { const char* id; std::vector<int> categories; };
    // The order of the categories counts, because whole vectors are compared: CRvb gives 2 before
    // 1. The last case lacks the trailing blank of "TWX " and therefore matches nothing.
    const Case cases[] = {
        { "Rvrb", { 1 } }, { "RMod", { 1 } }, { "CRvb", { 2, 1 } }, { "DlyR", { 1, 8 } }, { "FDRv", { 3, 1 } },
        { "DstC", { 10, 2 } }, { "RvCm", { 1, 11 } }, { "PchC", { 15, 2 } }, { "Pchr", { 15, 2 } },
        { "TWX ", { 7 } }, { "EQ  ", { 17 } }, { "Guit", { 16 } }, { "GLvb", { 16 } }, { "Freq", { 15 } },
        { "Roto", {} }, { "Vocl", {} }, { "TDst", {} }, { "    ", {} }, { "TWX", {} },
    };
    for (const auto& c : cases)
    {
        const auto got = ObjFXChainClass::categoriesOfUnitId (c.id);
        EXPECT_EQ (std::vector<int> (got.begin(), got.end()), c.categories) << c.id;
    }
}

TEST (ObjFXChainClass, FilingRules)
{
    auto builder = BankBuilder::fxChains().upTo (8121);
    // Sixteen units are one too many for filing: chain 3 shows up in none of the lists below,
    // while chain 4 with fifteen units is filed.
    std::vector<FxChainUnit> sixteen (16, { 1, 2 }), fifteen (15, { 1, 2 });
    builder.with (1, fxChainPayload ({ { 4, 13 } }))
        .with (2, fxChainPayload ({ { 298, 12 }, { 299, 12 } }))
        .with (3, fxChainPayload (sixteen))
        .with (4, fxChainPayload (fifteen))
        .with (5, BankBuilder::payload ("No marker", 500))
        .with (6, fxChainPayload ({ { 200, 10 } }, 45))
        .with (7, fxChainPayload ({ { 403, 4 }, { 317, 2 } }))
        .with (8119, fxChainPayload ({ { 201, 3 } }))
        .with (8120, fxChainPayload ({ { 202, 3 } }));
    ObjFXChainClass chains;
    indexChains (chains, builder);

    auto list = [&] (const char* name) { const auto l = chains.getChainsInCategory (name); return std::vector<int> (l.begin(), l.end()); };
    // One entry is made per unit, not per chain, so chain 4 stands here fifteen times. Chain 7 has
    // two units that each file under two categories, which puts it once in Reverb, once in
    // Distortion and twice in Chorus.
    EXPECT_EQ (list ("Reverb"), (std::vector<int> { 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 7 }));
    EXPECT_EQ (list ("Organ"), (std::vector<int> { 2, 2 }));
    EXPECT_EQ (list ("Chorus"), (std::vector<int> { 6, 7, 7, 8119 })) << "8120 and above are never filed";
    EXPECT_EQ (list ("Distortion"), (std::vector<int> { 7 }));
    EXPECT_TRUE (list ("Echo").empty());
    EXPECT_TRUE (list ("Drums").empty());
    EXPECT_TRUE (list ("reverb").empty()) << "names match exactly";
    EXPECT_TRUE (list ("------").empty());
    EXPECT_TRUE (chains.categorised);

    // Filing happens once: a chain received later is not filed.
    const auto later = fxChainPayload ({ { 225, 5 } });
    ASSERT_TRUE (chains.bank.replaceEntry (9, later.data(), later.size()));
    EXPECT_TRUE (list ("Flanger").empty());
}

TEST (ObjFXChainClass, UnitWalkAndControlBlock)
{
    auto builder = BankBuilder::fxChains().upTo (8);
    builder.with (1, fxChainPayload ({ { 4, 13 } }))
        .with (2, fxChainPayload ({ { 150, 3 }, { 200, 0 } }, 30, -1, {}))
        .with (3, fxChainPayload ({ { 150, 1 } }, 30, -1, { "abc", "hello" }))
        .with (4, fxChainPayload ({ { 1, 1 } }, 62))
        .with (5, fxChainPayload (std::vector<FxChainUnit> (40, { 1, 1 }), 30, 100))
        .with (7, fxChainPayload ({ { 1, 1 }, { 2, 1 } }, 30, 127));
    ObjFXChainClass chains;
    indexChains (chains, builder, 7);

    chains.parseUnits (1);
    EXPECT_EQ (chains.findHeaderMarker (1), 30);
    EXPECT_EQ (chains.unitCount, 1);
    EXPECT_EQ (chains.unitPositions[0], 380);
    // A unit takes 8 bytes plus 2 per value: 13 values give 8 + 26 = 34, and 380 + 34 = 414 is
    // where the units end.
    EXPECT_EQ (chains.unitLengths[0], 34);
    EXPECT_EQ (chains.endOfUnits, 414);
    EXPECT_EQ (chains.getControlBlockSize (1), 20);

    chains.parseUnits (2);
    EXPECT_EQ (chains.unitCount, 2);
    EXPECT_EQ (chains.unitAlgorithms[1], 200);
    EXPECT_EQ (chains.unitPositions[1], 380 + 14);
    EXPECT_EQ (chains.endOfUnits, 380 + 14 + 8);
    EXPECT_EQ (chains.getControlBlockSize (2), 4);

    chains.parseUnits (3);
    // The block has 4 bytes of its own, then 8 bytes plus the text for each string: 8 + 3 = 11 for
    // "abc" and 8 + 5 = 13 for "hello". The first text therefore starts 4 + 8 = 12 bytes behind
    // the units.
    EXPECT_EQ (chains.getControlBlockSize (3), 4 + 11 + 13);
    EXPECT_EQ (chains.bank.copyEntryRange (3, chains.endOfUnits + 12, 3).toString(), "abc");

    EXPECT_EQ (chains.findHeaderMarker (4), -1) << "a marker past 59 is no marker";
    chains.parseUnits (4);
    EXPECT_EQ (chains.unitCount, 0);
    EXPECT_EQ (chains.endOfUnits, 0);
    EXPECT_EQ (chains.findHeaderMarker (6), -1) << "absent chain";
    chains.parseUnits (6);
    EXPECT_EQ (chains.unitCount, 0);

    // A count above the arrays is clamped, and the walk ends with the data.
    chains.parseUnits (5);
    EXPECT_EQ (chains.unitCount, ObjFXChainClass::maxUnits) << "clamped to the arrays";
    EXPECT_EQ (chains.unitAlgorithms.size(), (size_t) ObjFXChainClass::maxUnits);
    EXPECT_EQ (chains.endOfUnits, 380 + 32 * 10);
    // Chain 7 is the last chain: its declared units run off the end of the bank data.
    chains.parseUnits (7);
    // The chain declares 127 units but was built with two, and what the walk makes of the bytes
    // behind them is not fixed here. Only bounds are checked: both real units are found, and the
    // walk stops before the arrays are full.
    EXPECT_GE (chains.unitCount, 2);
    EXPECT_LT (chains.unitCount, ObjFXChainClass::maxUnits);
    for (int i = 0; i < chains.unitCount; ++i)
        EXPECT_LT (chains.bank.offsetOf (7) + chains.unitPositions[(size_t) i], (int) chains.bank.getData().getSize());

    chains.readUnitIds (1);
    EXPECT_EQ (chains.unitCount, 1);
    EXPECT_EQ (chains.unitAlgorithms[0], 4);
}
