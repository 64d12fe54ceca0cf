/*
 * Loads the factory setups through ObjSetupBankClass and copies them one by one into an
 * ObjMultiClass, which locates the zones and reads their parameters. The tests check that the
 * zones lie end to end from byte 462, that the setup across the two embedded blocks needs both of
 * them, and that programs and statuses match the catalogue. FactorySetups holds the bank and the
 * lock that the copies work with.
 */
#include "model/Factory_Multi_A_VX9LT.h"
#include "model/ObjMultiClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/VX7Class.h"

#include "FactoryCatalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
/** The factory setup whose zone 0 is stored in the older layout. */
constexpr int olderLayoutSetup = 65;

// Each test declares this before its ObjMultiClass. Locals are destroyed in reverse order, so the
// lock is still there when the ObjMultiClass goes.
struct FactorySetups
{
    FactorySetups() { setups.bank.indexBank (ObjSetupBankClass::type, VX7Class::readFactoryBlock (155), 8191); }
    ObjSetupBankClass setups;
    juce::CriticalSection lock;
};
} // namespace

TEST (FactorySetups, EverySetupLocatesAllItsZones)
{
    FactorySetups f;
    const auto numbers = f.setups.bank.buildIdList (4, 0);
    ASSERT_GE (numbers.size(), 20);

    ObjMultiClass multi (f.lock);
    ASSERT_TRUE (f.setups.copySetupTo (1, multi));
    EXPECT_EQ (multi.getZoneCount(), 5);
    EXPECT_EQ (multi.getZoneOffset (0), 462);
    EXPECT_EQ (f.setups.getSetupName (1).trimEnd(), "Piano Strings Stage");

    std::set<int> arpModes;
    for (int n : numbers)
    {
        SCOPED_TRACE ("setup " + std::to_string (n));
        // One ObjMultiClass is filled again for each setup. If a copy fails the test ends, as the
        // checks below would not be about setup n.
        ASSERT_TRUE (f.setups.copySetupTo (n, multi));
        const int count = multi.getZoneCount();
        ASSERT_GE (count, 4);
        ASSERT_LE (count, 16);
        // Running sum of the zone lengths, starting behind the common block. If zone 0 were 1100
        // bytes long, zone 1 would have to start at 1562; a gap or an overlap fails at the next
        // zone.
        int expectedOffset = 462;
        for (int z = 0; z < count; ++z)
        {
            EXPECT_EQ (multi.getZoneOffset (z), expectedOffset) << z;
            EXPECT_GE (multi.getZoneLength (z), 1000) << z;
            expectedOffset += multi.getZoneLength (z);
            EXPECT_TRUE (multi.getZone (z)->isLocated()) << z;
            // One setup keeps its first zone in the older layout, which loading converts.
            EXPECT_EQ (multi.getReorderedFlag (z), n == olderLayoutSetup && z == 0) << z;
            // Channels count from 1 and zones from 0. With at most 16 zones the highest channel is
            // 16.
            EXPECT_EQ (multi.getParameter (z, 3, 43), z + 1) << z;       // channel
            EXPECT_GT (multi.getParameter (z, 93, 43), 0) << z;          // program
            EXPECT_EQ (multi.getParameter (z, 17, 470), 12000) << z;     // tempo
            EXPECT_EQ (multi.getParameter (z, 26, 43), 100) << z;        // volume
            EXPECT_EQ (multi.getParameter (z, 28, 43), 64) << z;         // pan
            EXPECT_EQ (multi.getParameter (z, 292, 35), 120) << z;       // riff tempo
            EXPECT_GT (multi.getZone (z)->getListACount(), 0) << z;
            arpModes.insert (multi.getParameter (z, 9, 470));
        }
        // Further bytes follow the last zone.
        EXPECT_GT ((int) multi.getRawData().getSize(), expectedOffset + 4000);
        EXPECT_EQ (multi.getParameter (0, 100, 4), 120);
    }
    // Both modes have to occur somewhere, or the readings above would have covered only one of
    // them.
    EXPECT_EQ (arpModes, (std::set<int> { 0, 1 }));
}

TEST (FactorySetups, TheTwoBlocksMustBeJoinedToReadTheSetupAcrossTheCut)
{
    FactorySetups joined;
    const Factory_Multi_A_VX9LT firstBlock;
    ObjSetupBankClass firstOnly;
    firstOnly.bank.indexBank (ObjSetupBankClass::type, juce::MemoryBlock (firstBlock.getData(), firstBlock.getSize()), 8191);

    int across = 0;
    // The list rises, so the first number that the first block alone cannot give is the setup the
    // cut runs through. Later setups are missing there too, which is why the loop stops at once.
    for (int n : joined.setups.bank.buildIdList (4, 0))
        if (! firstOnly.bank.exists (n))
        {
            across = n;
            break;
        }
    // 0 would mean that no such setup was found, and 1 would leave the comparison at the end with
    // nothing before the cut to compare.
    ASSERT_GT (across, 1);
    // The setup that begins in the first block and ends in the second reads whole once joined.
    const int start = joined.setups.bank.getEntryOffset (across);
    EXPECT_LT ((size_t) start, firstBlock.getSize());
    ObjMultiClass multi (joined.lock);
    ASSERT_TRUE (joined.setups.copySetupTo (across, multi));
    const int last = multi.getZoneCount() - 1;
    // The setup's last zone begins behind the cut, so the first block could not supply any of it.
    EXPECT_GT ((size_t) (start + multi.getZoneOffset (last)), firstBlock.getSize());
    EXPECT_TRUE (multi.getZone (last)->isLocated());
    // Every setup before it is the same in both.
    for (int n = 1; n < across; ++n)
        EXPECT_EQ (firstOnly.bank.copyEntry (n), joined.setups.bank.copyEntry (n)) << n;
}

TEST (FactorySetups, EveryZoneHasTheStatusItsCatalogueGives)
{
    FactorySetups f;
    ObjMultiClass multi (f.lock);
    std::set<int> statusesAmongFirstFive;
    for (const auto& row : readFactoryCatalogue ("setups.txt"))
    {
        const int n = row.number (0);
        SCOPED_TRACE ("setup " + std::to_string (n));
        ASSERT_TRUE (f.setups.copySetupTo (n, multi));
        juce::StringArray zones;
        zones.addTokens (row.fields[2], " ", {});
        // Two blanks in a row give an empty token, which would count as a zone.
        zones.removeEmptyStrings();
        ASSERT_EQ (multi.getZoneCount(), zones.size());
        for (int z = 0; z < zones.size(); ++z)
        {
            // "program" or "program/status"; a zone without a status plays (2, active).
            const auto status = zones[z].containsChar ('/') ? zones[z].fromFirstOccurrenceOf ("/", false, false).getIntValue() : 2;
            // A token "12/5" stands for program 12 with status 5, and a plain "12" for program 12
            // with status 2.
            EXPECT_EQ (multi.getParameter (z, 2, 43), status) << "zone " << z;
            // getIntValue stops at the first character that is no digit, so a "/status" behind the
            // program does no harm.
            EXPECT_EQ (multi.getParameter (z, 93, 43), zones[z].getIntValue()) << "zone " << z;
            if (z < 5)
                statusesAmongFirstFive.insert (status);
        }
    }
    // The zone overview shows the first five zones: every curtain case is among them.
    EXPECT_EQ (statusesAmongFirstFive, (std::set<int> { 1, 2, 5, 6 }));
}
