#include "model/ProgramLayout.h"
#include "model/ProgramBuilder.h"

#include <gtest/gtest.h>

namespace
{
ProgramBuilder layoutSample (int layers)
{
    ProgramBuilder b (layers, "Grand Piano  X");
    b.set (5, 0).set (12, 0x80).set (13, 0xFF); // left out of the name
    b.set (30, 1).set (31, 2).set (157, 'x').set (62, 0xFE);
    for (int l = 0; l < layers; ++l)
        b.setLayer (l, 2, 20 + l).setLayer (l, 3, 100 - l).setLayer (l, 208, 0x90).setLayerWord (l, 142, 0x1234 + l).setLayerName (l, "Layer " + std::to_string (l));
    b.addEntry (67, 0xFFFF, "Soft ").addEntry (0x0102, 5, "Bright").addRow (1, 67, 0, 7);
    b.setTail ({ 9, 9, 9 });
    return b;
}
} // namespace

TEST (ProgramLayout, ACorruptLayerCountNeverReadsPastTheProgram)
{
    // Count bytes 0, negative and above 32, each on a program that holds two layers.
    struct Case { int countByte, layers, entriesAt; };
    const Case cases[] = { { 0, 0, 250 }, { 0xF0, 0, 250 }, { 40, 32, 10425 }, { 33, 32, 10425 } };
    for (auto c : cases)
    {
        SCOPED_TRACE (c.countByte);
        auto b = layoutSample (2);
        b.setLayerCountByte (c.countByte);
        const auto bytes = b.bytes();
        const ProgramLayout p (bytes.data(), (int) bytes.size());
        EXPECT_EQ (p.getLayerCount(), c.layers);
        EXPECT_EQ (p.getLayersEnd(), c.entriesAt);
        // Whatever the lists then claim, they stay inside the program.
        const int end = p.getVptAssignmentsOffset() + p.getVptAssignmentsSize();
        EXPECT_TRUE (end <= (int) bytes.size() || (p.getVptEntriesSize() == 0 && p.getVptAssignmentsSize() == 0));
        EXPECT_EQ (p.getLayerByte (40, 2), 0);
        EXPECT_EQ (p.getLayerByte (-1, 2), 0);
    }
}

TEST (ProgramLayout, EntryListUsesFullCountsAndStaysInsideTheProgram)
{
    // A count of 256 has a low byte of 0: it still means 256 entries, as far as they exist.
    {
        ProgramBuilder b (1);
        b.addEntry (1, 1, "One").addEntry (2, 2, "Two").setEntryCountField (256);
        const auto bytes = b.bytes();
        const ProgramLayout p (bytes.data(), (int) bytes.size());
        // Behind the two entries only the 4 bytes of the assignment list's head remain,
        // too few for another entry head: the walk stops there.
        int seen = 0;
        ProgramLayout::walkEntries (p.sub (p.getLayersEnd()), [&] (int, const ProgramLayout::Entry&) { ++seen; });
        EXPECT_EQ (seen, 2);
        EXPECT_EQ (p.getVptEntriesSize(), 4 + 12 + 12);
    }
    // A text length of 0x0105 is read whole; when it runs past the program, the entry is not read.
    {
        ProgramBuilder b (1);
        b.addEntry (1, 1, "One").addEntry (2, 2, std::vector<juce::uint8> (0x105, 'a'));
        const auto bytes = b.bytes();
        const ProgramLayout p (bytes.data(), (int) bytes.size());
        EXPECT_EQ (p.getVptEntriesSize(), 4 + 12 + 8 + 0x105);

        const ProgramLayout cut (bytes.data(), b.entriesOffset() + 4 + 12 + 8 + 0x100);
        EXPECT_EQ (cut.getVptEntriesSize(), 4 + 12);
        EXPECT_LE (cut.getVptAssignmentsOffset() + cut.getVptAssignmentsSize(), cut.size());
    }
    // A row count beyond the bytes there are counts only the complete rows.
    {
        ProgramBuilder b (1);
        b.addRow (1, 2, 3, 4).addRow (1, 2, 3, 5).setRowCountField (0x7FFF).setTail ({ 1, 2 });
        const auto bytes = b.bytes();
        const ProgramLayout p (bytes.data(), (int) bytes.size());
        EXPECT_EQ (p.getVptAssignmentsSize(), 4 + 8);
        EXPECT_EQ (ProgramLayout::assignmentRowCount (p.sub (p.getVptAssignmentsOffset())), 2);
    }
}
