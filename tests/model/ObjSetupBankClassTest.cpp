/*
 * Checks that setups indexed in a bank can be named and copied into a multi, and that a failed
 * copy changes nothing. One multi serves all the copies, so what it holds after each step depends
 * on the order: five zones, then the refused copies, then four zones.
 */
#include "model/BankBuilder.h"
#include "model/ObjMultiClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/SetupBuilder.h"

#include <gtest/gtest.h>

TEST (ObjSetupBankClass, CopiesExistingSetupsAndLeavesTheBufferForMissingOnes)
{
    const auto first = SetupBuilder::buildSetup ("First setup", SetupBuilder::variedZones (5));
    const auto second = SetupBuilder::buildSetup ("Second", SetupBuilder::variedZones (4));
    auto text = [] (const SetupBuilder::Setup& s) { return std::string (s.bytes.begin(), s.bytes.end()); };
    // The name loses characters 3 and 4 and closes up, so "Second" becomes "Secd" and the
    // 20-character field comes out 18 long.
    auto payload = text (second);
    payload[3] = (char) 0;    // dropped from the name
    payload[4] = (char) 0xC1; // negative as a signed byte: dropped
    const auto bank = BankBuilder::setups().with (1, text (first)).with (3, payload).upTo (4).block();

    ObjSetupBankClass setups;
    setups.bank.indexBank (ObjSetupBankClass::type, bank, 8191);
    EXPECT_EQ (setups.getSetupName (1), "First setup         ");
    EXPECT_EQ (setups.getSetupName (3), "Secd              ");
    EXPECT_EQ (setups.getSetupName (2), "");

    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    EXPECT_TRUE (setups.copySetupTo (1, multi));
    EXPECT_EQ (multi.getZoneCount(), 5);
    EXPECT_EQ ((size_t) multi.getZoneOffset (4), first.zones[4].start);

    // Covers an empty slot inside the bank, the one at its end, and numbers outside it on both
    // sides.
    for (int missing : { 2, 4, 0, -1, 8191, 9000 })
        EXPECT_FALSE (setups.copySetupTo (missing, multi)) << missing;
    EXPECT_EQ (multi.getCommon().getName(), "First setup         ");
    EXPECT_EQ (multi.getRawData().getSize(), first.bytes.size());

    EXPECT_TRUE (setups.copySetupTo (3, multi));
    EXPECT_EQ (multi.getZoneCount(), 4);
}
