/*
 * Checks the four controller lists kept for each channel and the control map rows filled along
 * with them. A synthetic program is built, parsed into a virtual parameter table and handed to
 * rebuildChannel, which sorts its assignments into the lists and writes label and value to the
 * matching controller rows. The tests then read both sides, because a list entry and its map row
 * must agree.
 */
#include "link/ChannelCcTables.h"
#include "link/ControlMap.h"
#include "model/ProgramBuilder.h"
#include "model/ProgramLayout.h"
#include "model/VirtualParameterTable.h"

#include <gtest/gtest.h>

namespace
{
struct ControllerLists : ::testing::Test
{
    // Declared before the map, which takes it in its constructor; members are initialised in this
    // order.
    juce::CriticalSection lock;
    ControlMap map { lock };
    ChannelCcTables tables;

    // The map has to be built first: an unbuilt one ignores writes, and the labels checked below
    // would stay empty.
    ControllerLists() { map.build(); }

    // Goes through the program's real byte layout instead of filling the table by hand. The bytes
    // stay in a named local because the layout is given just a pointer and a length.
    static VirtualParameterTable tableOf (const ProgramBuilder& b)
    {
        const auto bytes = b.bytes();
        const ProgramLayout p (bytes.data(), (int) bytes.size());
        VirtualParameterTable t;
        t.parseProgramEntries (p.copyVptEntries());
        t.parseAssignments (p.copyVptAssignments());
        return t;
    }

    // Reads one list in its stored order. The count takes list then channel, while the entry
    // getters take channel then index.
    std::vector<int> list (int k, int channel) const
    {
        std::vector<int> out;
        for (int i = 0; i < tables.getCount (k, channel); ++i)
            out.push_back (k == 1 ? tables.getTable1Entry (channel, i) : k == 2 ? tables.getTable2Entry (channel, i)
                           : k == 3 ? tables.getTable3Entry (channel, i) : tables.getTable4Entry (channel, i));
        return out;
    }
};
} // namespace

TEST_F (ControllerLists, RowsFillTheListsOfTheirSubSystemsFirstOccurrenceWinning)
{
    ProgramBuilder b (1);
    b.addEntry (10, 3, "Cutoff").addEntry (11, 0xFFFF, "Reso").addEntry (12, 9, "Drive").addEntry (13, 1, "Wet");
    b.addRow (1, 10, 5, 7)      // Synth, controller 7
        .addRow (2, 11, 6, 7)   // Aux 1, controller 7 again: already taken
        .addRow (4, 12, 9, 22)  // Prg Insert
        .addRow (2, 13, 1, 23)  // Aux 1
        .addRow (3, 10, 2, 24)  // Aux 2
        .addRow (1, 10, 0, 0)   // bank select: never listed
        .addRow (1, 10, 0, 32)
        .addRow (0, 10, 0, 40)  // Global: no list
        .addRow (5, 10, 0, 41)  // Layer Insert 1: no list
        .addRow (1, 12, 0, 0xFF); // no controller
    // Sub-system 1 goes to list 1, 4 to list 2, 2 to list 3 and 3 to list 4. Controller 7 is
    // claimed twice, so the first row wins with Cutoff and 5, and Reso with 6 appears nowhere.
    tables.rebuildChannel (2, tableOf (b), map);

    EXPECT_EQ (list (1, 2), (std::vector<int> { 7 }));
    EXPECT_EQ (list (2, 2), (std::vector<int> { 22 }));
    EXPECT_EQ (list (3, 2), (std::vector<int> { 23 }));
    EXPECT_EQ (list (4, 2), (std::vector<int> { 24 }));
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ (tables.getCount (k, 3), 0) << "other channels untouched";

    // Controller rows start at 256 with 128 for each channel, so channel 2 starts at 512 and its
    // controller 7 is row 519.
    const int base = 256 + 128 * 2;
    EXPECT_EQ (map.getLabel (base + 7), "Cutoff");
    EXPECT_EQ (map.getValue (base + 7), 5);
    EXPECT_EQ (map.getLabel (base + 22), "Drive");
    EXPECT_EQ (map.getValue (base + 22), 9);
    EXPECT_EQ (map.getLabel (base + 23), "Wet");
    EXPECT_EQ (map.getLabel (base + 24), "Cutoff");
    EXPECT_EQ (map.getValue (base + 24), 2);
    for (int c : { 0, 32, 40, 41 })
        EXPECT_EQ (map.getLabel (base + c), "") << c;
    EXPECT_EQ (map.getLabel (256 + 128 * 1 + 7), "") << "channel 1's row";
    EXPECT_EQ (map.getRowName (base + 7), "Cutoff");
}

TEST_F (ControllerLists, ANewProgramClearsTheOldProgramsLabels)
{
    ProgramBuilder first (1);
    first.addEntry (1, 0, "Old Name").addRow (1, 1, 0, 14).addRow (4, 1, 0, 17);
    tables.rebuildChannel (0, tableOf (first), map);
    ASSERT_EQ (map.getLabel (256 + 14), "Old Name");

    ProgramBuilder second (1);
    // Uses controller 18 only, so rows 14 and 17 are empty afterwards only if the rebuild itself
    // clears what the first program wrote.
    second.addEntry (2, 0, "New Name").addRow (2, 2, 0, 18);
    tables.rebuildChannel (0, tableOf (second), map);
    EXPECT_EQ (map.getLabel (256 + 14), "");
    EXPECT_EQ (map.getLabel (256 + 17), "");
    EXPECT_EQ (map.getLabel (256 + 18), "New Name");
    EXPECT_EQ (tables.getCount (1, 0), 0);
    EXPECT_EQ (tables.getCount (2, 0), 0);
    EXPECT_EQ (list (3, 0), (std::vector<int> { 18 }));

    // A program without virtual parameters leaves all four lists empty.
    tables.rebuildChannel (0, tableOf (ProgramBuilder (1)), map);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ (tables.getCount (k, 0), 0);
    EXPECT_EQ (map.getLabel (256 + 18), "");
}

TEST_F (ControllerLists, OutOfRangeArgumentsChangeNothing)
{
    // 128 is one past the last controller and 16 one past the last channel.
    tables.addToList1 (128, 0, "x", map, 256, 1);
    tables.addToList2 (-1, 0, "x", map, 256, 1);
    tables.addToList3 (5, 16, "x", map, 256, 1);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ (tables.getCount (k, 0), 0);
    EXPECT_EQ (tables.getCount (0, 0), 0);
    // An entry outside the table reads as 0, which is a possible controller number too, so callers
    // need the count to tell the two apart.
    EXPECT_EQ (tables.getTable1Entry (-1, 0), 0);
    EXPECT_EQ (tables.getTable4Entry (0, 128), 0);
    // A valid add on the last channel fills the list and the map together: its rows start at 2176,
    // so label and value land in row 2185.
    tables.addToList4 (9, 15, "Nine", map, 256 + 128 * 15, 4);
    EXPECT_EQ (list (4, 15), (std::vector<int> { 9 }));
    EXPECT_EQ (map.getLabel (256 + 128 * 15 + 9), "Nine");
    EXPECT_EQ (map.getValue (256 + 128 * 15 + 9), 4);
}
