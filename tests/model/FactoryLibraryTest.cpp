/*
 * Compares the embedded factory banks with the catalogue text files, object by object. loadFactory
 * indexes a type's factory block, readFactoryCatalogue gives rows that start with number and name,
 * and further columns are held against single bytes of the entries. Other tests look at where
 * indexing stops, at how the two setup blocks join into one bank, and at what ObjFXChainClass
 * finds when it parses a chain.
 */
#include "model/FactoryCatalogue.h"
#include "model/Factory_Multi_A_VX9LT.h"
#include "model/Factory_Multi_B_VX9LT.h"
#include "model/ObjBankFormat.h"
#include "model/ObjFXChainClass.h"
#include "model/VX7Class.h"

#include "model/VirtualParameterTable.h"

#include <gtest/gtest.h>

namespace
{
    struct FactoryBank
    {
        int type;
        const char* catalogue;
        // The least number of rows expected. A catalogue that could not be read gives no rows at
        // all, and the comparison would then have nothing to compare.
        int atLeast;
    };

    const FactoryBank factoryBanks[] = {
        { 138, "programs.txt", 256 }, { 155, "setups.txt", 64 },        { 156, "fxchains.txt", 128 },
        { 133, "keymaps.txt", 32 },   { 103, "intonations.txt", 17 },   { 163, "shiftpatterns.txt", 32 },
        { 164, "velocitypatterns.txt", 32 }, { 168, "arpeggios.txt", 68 },
    };

    ObjBank loadFactory (int type)
    {
        ObjBank bank;
        // highestIndexed is the last number of the type that can be an entry; the tag after it is
        // looked up too, as its end.
        bank.indexBank (type, VX7Class::readFactoryBlock (type), ObjBankFormat::findType (type)->highestIndexed);
        return bank;
    }
}

TEST (FactoryLibrary, EveryObjectOfTheCatalogueReadsBackByName)
{
    for (const auto& f : factoryBanks)
    {
        const auto bank = loadFactory (f.type);
        const auto rows = readFactoryCatalogue (f.catalogue);
        ASSERT_GE ((int) rows.size(), f.atLeast) << f.catalogue;

        // Mode 4 lists the numbers that exist. The loop below goes through the rows, so only this
        // count would notice an object that the catalogue lacks.
        const auto existing = bank.buildIdList (4, 0);
        EXPECT_EQ (existing.size(), (int) rows.size()) << f.catalogue << ": no object more, none less";
        for (const auto& row : rows)
        {
            const int n = row.number (0);
            EXPECT_TRUE (n >= 1 && n < ObjBankFormat::firstUserNumber) << f.catalogue << " " << n << " lies in the factory range";
            ASSERT_TRUE (bank.exists (n)) << f.catalogue << " " << n;
            // The bank returns names with their padding and the catalogue reader trims its fields,
            // hence the trimEnd.
            EXPECT_EQ (bank.getEntryName (n).trimEnd(), row.fields[1]) << f.catalogue << " " << n;
            EXPECT_EQ (bank.getEntryName (n).length(), 20) << "names are blank padded";
        }
    }
}

TEST (FactoryLibrary, ProgramsCarryTheirCategoriesInEveryCategory)
{
    const auto bank = loadFactory (138);
    std::set<int> categories;
    int organMode = 0;
    for (const auto& row : readFactoryCatalogue ("programs.txt"))
    {
        const int n = row.number (0);
        EXPECT_EQ (bank.getCategory (n), row.number (2)) << n;
        EXPECT_EQ (bank.getSubCategory (n), row.number (3)) << n;
        EXPECT_EQ (bank.getCategoryName (n), programCategoryName (row.number (2))) << n;
        EXPECT_EQ (bank.getEntryByte (n, 60), row.number (4)) << n << ": layer count";
        EXPECT_EQ (bank.getEntryWord (n, 109), row.number (5)) << n << ": insert chain";
        const bool twx = row.fields[8] == "TWX";
        // Compared as two truth values, so the test fails for a TWX row without the 'x' as well as
        // for an 'x' in another row.
        EXPECT_EQ (bank.getEntryByte (n, 157) == 'x', twx) << n;
        organMode += twx ? 1 : 0;
        categories.insert (row.number (2));
        if (row.number (3) != 0)
        {
            EXPECT_FALSE (programSubCategoryName (row.number (2), row.number (3)).isEmpty()) << n << ": a named sub-category";
        }
    }
    EXPECT_EQ (categories.size(), 11u);
    EXPECT_GT (organMode, 0);
    const auto rows = readFactoryCatalogue ("programs.txt");
    const auto organs = std::count_if (rows.begin(), rows.end(), [] (const CatalogueRow& r) { return r.number (2) == 4; });
    // Mode 2 lists by category. The bank's list for category 4 has to be as long as the number of
    // catalogue rows with a 4 in that column.
    EXPECT_EQ (bank.buildIdList (2, 4).size(), (int) organs) << "the organ list";
}

TEST (FactoryLibrary, LastNumbersFollowTheTags)
{
    const auto programs = loadFactory (138);
    // An offset other than 0 means that the tag was found. The tag for 8192 only closes 8191 and
    // does not make 8192 an entry.
    EXPECT_NE (programs.offsetOf (8192), 0) << "the program bank carries a tag for 8192";
    EXPECT_FALSE (programs.exists (8192));
    EXPECT_EQ (programs.getEntrySize (8191), 0) << "8191 has an end, and is empty";

    const auto setups = loadFactory (155);
    EXPECT_NE (setups.offsetOf (8191), 0);
    EXPECT_EQ (setups.offsetOf (8192), 0) << "the setup bank ends at 8191";

    const auto intonations = loadFactory (103);
    // Indexing looks one number past the last, so 128 has an offset as the end of 127.
    EXPECT_NE (intonations.offsetOf (128), 0) << "entries run to 132; 127 is indexed last";
    // Mode 1 with 100 lists the user numbers, which start at 4096, far above this bank's limit.
    EXPECT_TRUE (intonations.buildIdList (1, 100).isEmpty());
}

TEST (FactoryLibrary, SetupBlocksJoinWithoutABrokenEntry)
{
    const Factory_Multi_A_VX9LT first;
    const auto joined = VX7Class::readFactoryBlock (155);
    const auto setups = loadFactory (155);
    ASSERT_GT (joined.getSize(), first.getSize());

    // The entry that the cut runs through reads whole only from the joined blocks.
    int straddling = 0;
    // Offsets in the joined bank count from the start of the first block, so the first block's
    // size is the position of the cut. The entry sought starts before it and ends behind it.
    for (int n : setups.buildIdList (4, 0))
        if ((size_t) setups.offsetOf (n) < first.getSize() && (size_t) (setups.offsetOf (n) + setups.getEntrySize (n)) > first.getSize())
            straddling = n;
    ASSERT_NE (straddling, 0);

    ObjBank firstOnly;
    firstOnly.indexBank (155, first.getData(), first.getSize(), 8191);
    // With the first block alone the closing tag is missing, and an entry without an end does not
    // exist.
    EXPECT_FALSE (firstOnly.exists (straddling));

    // The blocks are embedded one after the other, so the joined bank is read where they are.
    const Factory_Multi_B_VX9LT second;
    // factoryBytes hands out one pointer and one size for both blocks. That describes a single
    // bank only while the second array starts exactly where the first one ends.
    EXPECT_EQ (second.getData(), static_cast<const char*> (first.getData()) + first.getSize());
    EXPECT_EQ (VX7Class::factoryBytes (155).data, first.getData());
    EXPECT_EQ (VX7Class::factoryBytes (155).size, joined.getSize());

    for (const auto& row : readFactoryCatalogue ("setups.txt"))
    {
        const int n = row.number (0);
        juce::StringArray zones;
        zones.addTokens (row.fields[2], " ", {});
        ASSERT_TRUE (setups.exists (n)) << n;
        EXPECT_EQ (setups.getEntryByte (n, 67), zones.size()) << n << ": zone count";
        // Zone 0 starts right behind the 462-byte common block and has its channel at byte 3, so
        // this reads byte 465.
        EXPECT_EQ (setups.getEntryByte (n, 462 + 3), 1) << n << ": zone 0 on channel 1";
        // The common block, zones of at least 1000 bytes each and 4-5 KB behind them.
        EXPECT_GE (setups.copyEntry (n).getSize(), 462u + 1000u * (size_t) zones.size() + 4096u) << n;
    }
    // For these five zones the lower bound above comes to 462 + 5000 + 4096 = 9558 bytes.
    EXPECT_EQ (setups.getEntryByte (1, 67), 5) << "setup 1 has five zones";
}

TEST (FactoryLibrary, FxChainsAreBuiltFromRealUnits)
{
    ObjFXChainClass chains;
    chains.bank.indexBank (156, VX7Class::readFactoryBlock (156), 8192);
    std::set<int> categories;
    for (const auto& row : readFactoryCatalogue ("fxchains.txt"))
    {
        const int n = row.number (0);
        EXPECT_EQ (chains.findHeaderMarker (n), 30) << n;
        // Fills unitCount, unitAlgorithms, unitLengths and endOfUnits for chain n. They hold one
        // chain at a time, so this call has to come before the checks that read them.
        chains.parseUnits (n);
        juce::StringArray units;
        units.addTokens (row.fields[3], " ", {});
        ASSERT_EQ (chains.unitCount, units.size()) << n;
        for (int i = 0; i < units.size(); ++i)
        {
            // A catalogue unit may carry more text after a colon; only the number in front of it
            // is the algorithm.
            EXPECT_EQ (chains.unitAlgorithms[(size_t) i], units[i].upToFirstOccurrenceOf (":", false, false).getIntValue()) << n;
            EXPECT_NE (ObjFXChainClass::unitIdText (chains.unitAlgorithms[(size_t) i]), "    ") << n << ": a unit with an id";
        }
        // The 20 bytes are 4 of head with the item count last, 7 more and a length byte for the
        // one item, and the 8 characters of " Wet/Dry". The text therefore starts at 12.
        EXPECT_EQ (chains.getControlBlockSize (n), 20) << n;
        EXPECT_EQ (chains.bank.copyEntryRange (n, chains.endOfUnits + 12, 8).toString(), " Wet/Dry") << n;
        // The control block reads as the chain's virtual-parameter list.
        VirtualParameterTable fxList;
        fxList.parseFxEntries (1, chains.bank.copyEntryRange (n, chains.endOfUnits, chains.getControlBlockSize (n)));
        ASSERT_EQ (fxList.getListCount (1), 1) << n;
        EXPECT_EQ (fxList.getListName (1, 0), " Wet/Dry") << n;
        EXPECT_EQ (chains.bank.getCategoryByte (n), row.number (2)) << n;
        categories.insert (row.number (2));
    }
    EXPECT_EQ (categories.size(), 17u) << "chains in all 17 effect categories";

    // The chain every list starts with.
    EXPECT_EQ (chains.bank.getEntryName (1), "Little Booth        ");
    chains.parseUnits (1);
    EXPECT_EQ (chains.unitCount, 1);
    EXPECT_EQ (chains.unitAlgorithms[0], 4);
    EXPECT_EQ (chains.unitLengths[0], 8 + 2 * 13);
    // With the marker at 30 the units start at 380. One unit of 8 head bytes and 13 two-byte
    // parameters takes 34, which gives 414.
    EXPECT_EQ (chains.endOfUnits, 414);
    EXPECT_EQ (chains.bank.getEntrySize (1), 414) << "the control block is the hidden tail";
    // Asked for each of the 17 categories, so that a chain listed under a second one would show.
    for (int c = 1; c <= 17; ++c)
    {
        EXPECT_EQ (chains.getChainsInCategory (fxCategoryName (c)).contains (1), c == 1) << c;
    }
    const auto organ = chains.getChainsInCategory ("Organ");
    // A category list can name a chain more than once, so its length is not a count of different
    // chains.
    EXPECT_EQ (std::count (organ.begin(), organ.end(), 44), 2) << "TWXa and TWXb";
}
