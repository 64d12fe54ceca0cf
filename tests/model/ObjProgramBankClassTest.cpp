#include "model/ObjProgramBankClass.h"
#include "model/VX7Class.h"
#include "model/BankBuilder.h"
#include "model/ProgramBuilder.h"

#include <gtest/gtest.h>

namespace
{
std::string asString (const std::vector<juce::uint8>& b) { return std::string (b.begin(), b.end()); }

struct ProgramBank : ::testing::Test
{
    ObjProgramBankClass programs;

    void index (BankBuilder& b) { programs.bank.indexBank (138, b.block(), 8191); }
};
} // namespace

TEST_F (ProgramBank, ReadsTheFieldsOfEachStoredProgram)
{
    ProgramBuilder organ (2, "Drawbars");
    organ.set (30, 4).set (31, 1).set (157, 'x')
        .setLayer (1, 2, 36).setLayer (1, 3, 96).setLayer (1, 208, 0xF6).setLayerWord (1, 142, 0x8001).setLayerName (1, "Upper\x81");
    organ.addEntry (3, 0, "Perc").addRow (1, 3, 0, 14);
    ProgramBuilder plain (1, "Plain");
    plain.set (30, 0xFF);

    auto bank = BankBuilder::programs();
    bank.with (1, asString (organ.bytes())).with (2, asString (plain.bytes())).upTo (4);
    index (bank);

    EXPECT_TRUE (programs.exists (1));
    EXPECT_EQ (programs.getName (1), "Drawbars            ");
    EXPECT_EQ (programs.getCategory (1), 4);
    EXPECT_EQ (programs.getSubCategory (1), 1);
    EXPECT_TRUE (programs.isOrganMode (1));
    EXPECT_EQ (programs.getEngineName (1), "TWX");
    EXPECT_EQ (programs.getLayerCount (1), 2);
    EXPECT_EQ (programs.getLayerKeyZoneLow (1, 1), 36);
    EXPECT_EQ (programs.getLayerKeyZoneHigh (1, 1), 96);
    EXPECT_EQ (programs.getLayerLevel (1, 1), -10);
    EXPECT_EQ (programs.getLayerKeyMap2 (1, 1), 0x8001);
    EXPECT_EQ (programs.getLayerName (1, 1), "Upper              ");
    EXPECT_EQ (programs.getLayersEnd (1), 886);
    EXPECT_EQ (programs.getVptEntriesSize (1), 4 + 8 + 5);
    EXPECT_EQ (programs.getVptAssignmentsOffset (1), 886 + 17);
    juce::MemoryBlock list ("stale", 5);
    programs.copyVptEntries (1, list);
    const auto bytes = organ.bytes();
    ASSERT_EQ (list.getSize(), 17u);
    EXPECT_EQ (0, memcmp (list.getData(), bytes.data() + 886, 17));

    EXPECT_EQ (programs.getCategory (2), -1);
    EXPECT_EQ (programs.getEngineName (2), "ORBA");
    EXPECT_EQ (programs.getEntryOffset (2), programs.getEntryOffset (1) + (int) bytes.size() + 48);

    // Absent numbers: an empty entry, one past the bank, a negative one.
    for (int n : { 3, 9000, -2 })
    {
        SCOPED_TRACE (n);
        EXPECT_FALSE (programs.exists (n));
        EXPECT_EQ (programs.getEntryOffset (n), -1);
        EXPECT_EQ (programs.getName (n), "");
        EXPECT_EQ (programs.getLayerCount (n), 0);
        EXPECT_EQ (programs.getLayersEnd (n), 0);
        EXPECT_EQ (programs.getVptEntriesSize (n), 0);
        EXPECT_EQ (programs.getEngineName (n), "ORBA");
        programs.copyVptEntries (n, list);
        EXPECT_EQ (list.getSize(), 0u);
    }
}

// A corrupt program must not read its neighbour: the layer count says 32 and the entry
// list's count says 200, but the program holds one layer and one entry.
TEST_F (ProgramBank, ReadsStayInsideTheProgramsOwnEntry)
{
    ProgramBuilder corrupt (1, "Corrupt");
    corrupt.addEntry (1, 1, "Only").setEntryCountField (200);
    ProgramBuilder neighbour (32, "Neighbour");
    for (int l = 0; l < 32; ++l)
        neighbour.setLayer (l, 2, 0x55).setLayerName (l, "Next");

    auto bank = BankBuilder::programs();
    bank.with (1, asString (corrupt.bytes())).with (2, asString (neighbour.bytes())).upTo (3);
    index (bank);

    // Behind the one real entry come the assignment list's 4 head bytes: too short for an entry.
    EXPECT_EQ (programs.getVptEntriesSize (1), 4 + 8 + 5);

    auto big = corrupt;
    big.setLayerCountByte (32);
    bank.with (1, asString (big.bytes()));
    index (bank);
    EXPECT_EQ (programs.getLayerCount (1), 32);
    EXPECT_EQ (programs.getLayersEnd (1), 10425);
    // Layer 1 starts inside the program (over its lists) and reads the program's own
    // bytes; layers 2-31 lie wholly behind it and read as 0, not as the neighbour's layers.
    EXPECT_EQ (programs.getLayerKeyZoneLow (1, 1), 0x02);
    for (int l = 2; l < 32; ++l)
    {
        EXPECT_EQ (programs.getLayerKeyZoneLow (1, l), 0) << l;
        EXPECT_EQ (programs.getLayerName (1, l), "") << l;
    }
    EXPECT_EQ (programs.getVptEntriesSize (1), 0);
    juce::MemoryBlock list;
    programs.copyVptEntries (1, list);
    EXPECT_EQ (list.getSize(), 0u);
    EXPECT_EQ (programs.getLayerName (2, 31), "Next                ");
}

// The model hands out a stored program's entry list exactly as stored (for sending it as
// part 4); program 0, which the bank never holds, gives nothing.
TEST (ProgramVptEntryData, IsTheStoredListAsItStands)
{
    ProgramBuilder program (2, "Lists");
    program.addEntry (5, 1, "Depth").addEntry (6, 2, "Speed").addRow (1, 5, 1, 14);
    auto bank = BankBuilder::programs();
    bank.with (1, asString (program.bytes())).upTo (2);
    juce::CriticalSection lock;
    VX7Class model (lock);
    model.programBank->bank.indexBank (138, bank.block(), 8191);

    juce::MemoryBlock out ("old", 3);
    model.getProgramVptEntryData (1, out);
    const auto bytes = program.bytes();
    EXPECT_EQ (out, juce::MemoryBlock (bytes.data() + program.entriesOffset(), (size_t) program.entriesSize()));
    model.getProgramVptEntryData (0, out);
    EXPECT_TRUE (out.isEmpty());
}
