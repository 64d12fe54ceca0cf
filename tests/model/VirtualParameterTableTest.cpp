#include "model/VirtualParameterTable.h"
#include "model/ProgramBuilder.h"
#include "model/ProgramLayout.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;

juce::MemoryBlock block (const Bytes& b) { return juce::MemoryBlock (b.data(), b.size()); }

Bytes entryList (std::initializer_list<Bytes> entries, int count = -1)
{
    Bytes out { 0x01, 0x02, 0, (juce::uint8) (count >= 0 ? count : (int) entries.size()) };
    for (auto& e : entries)
        out.insert (out.end(), e.begin(), e.end());
    return out;
}

Bytes assignments (std::initializer_list<Bytes> rows)
{
    Bytes out { 0x00, 0x03, 0, (juce::uint8) rows.size() };
    for (auto& r : rows)
        out.insert (out.end(), r.begin(), r.end());
    return out;
}
} // namespace

// Entry lists and the names, ids and values they parse into, including the rule that
// skips a leading control byte and then examines one byte more.
TEST (VirtualParameterTable, EntryListsParseIntoNamesIdsAndValues)
{
    struct Case
    {
        const char* what;
        Bytes list;
        int count;
        std::vector<std::tuple<int, int, const char*>> slots; // id, value, name
    };
    const Bytes soft { 0, 0, 0, 0x43, 0xFF, 0xFF, 0, 6, 'S', 'o', 'f', 't', ' ', 0 };
    const Case cases[] = {
        { "factory entry", entryList ({ soft, { 0, 0, 0, 9, 0, 100, 0, 4, 'C', 'u', 't', 0 } }), 2, { { 67, -1, "Soft " }, { 9, 100, "Cut" } } },
        // A first byte below 15 is skipped; the m bytes from the next one are examined,
        // so the first byte of the following entry's head (0) is looked at too.
        { "control byte", entryList ({ { 0, 0, 0, 1, 0, 1, 0, 4, 0x05, 'V', 'o', 'l' }, { 'Z', 0, 0, 2, 0, 2, 0, 3, 'P', 'a', 0 } }), 2, { { 1, 1, "VolZ" }, { 2, 2, "Pa" } } },
        // At the end of the block the byte one further counts as skipped.
        { "control byte at the end", entryList ({ soft, { 0, 0, 0, 3, 0, 128, 0, 4, 0x0E, 'E', 'n', 'd' } }), 2, { { 67, -1, "Soft " }, { 3, -1, "End" } } },
        // Bytes of 128 and above are left out; value 127 stays.
        { "high bytes", entryList ({ { 0, 0, 0, 5, 0, 127, 0, 8, 'D', 0xE9, 'p', 't', 'h', 0x80, ' ', 0 }, soft }), 2, { { 5, 127, "Dpth " }, { 67, -1, "Soft " } } },
        // A list under 20 bytes reads as empty.
        { "19 bytes", entryList ({ { 0, 0, 0, 1, 0, 1, 0, 7, 'A', 'B', 'C', 'D', 'E', 'F', 0 } }), 0, {} },
        // The count claims three entries; the third would leave the block and is not read.
        { "count past the end", entryList ({ soft, soft, { 0, 0, 0, 7, 0, 1, 0, 40, 'X' } }, 3), 2, { { 67, -1, "Soft " }, { 67, -1, "Soft " } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        VirtualParameterTable t;
        t.parseProgramEntries (block (c.list));
        ASSERT_EQ (t.getListCount (VirtualParameterTable::programList), c.count);
        for (int i = 0; i < (int) c.slots.size(); ++i)
        {
            EXPECT_EQ (t.getListId (0, i), std::get<0> (c.slots[(size_t) i]));
            EXPECT_EQ (t.getListValue (0, i), std::get<1> (c.slots[(size_t) i]));
            EXPECT_EQ (t.getListName (0, i), std::get<2> (c.slots[(size_t) i]));
        }
        if (c.count > 0)
        {
            EXPECT_EQ (t.getListHead (0), 0x0102);
        }
    }
}

TEST (VirtualParameterTable, AssignmentRowsAndTheirColumnTexts)
{
    VirtualParameterTable t;
    t.parseProgramEntries (block (entryList ({ { 0, 0, 0, 0x43, 0xFF, 0xFF, 0, 6, 'S', 'o', 'f', 't', ' ', 0 },
                                               { 0, 0, 0, 0x10, 0, 3, 0, 5, 'G', 'a', 'i', 'n', 0 } })));
    Bytes fx { 0x01, 0x02, 0, 2,  0, 0, 0, 0x10, 0, 0, 0, 4, 'F', 'x', 'G', 0,  0, 0, 0, 0x20, 0, 0, 0, 5, 'M', 'i', 'x', 'X', 0 };
    t.parseFxEntries (2, block (fx));
    t.parseAssignments (block (assignments ({
        { 1, 0x43, 0, 14 },          // Synth, "Soft ", KNOB 1
        { 0x01, 0x40, 0x00, 0x7F },  // controller 127: the controller named by the id, 64
        { 4, 0x10, 0xFF, 5 },        // id in the program list and in FX list 2: the program's name
        { 2, 0x20, 7, 0xFF },        // Aux 1, found only in FX list 2, no controller
        { 13, 0x55, 0, 127 },        // unknown sub-system and id; 127 with id 85
        { 12, 0x11, 0, 200 },
    })));

    struct Row { const char* name; const char* subSystem; const char* control; int value; const char* valueText; };
    const Row rows[] = {
        { "Soft ", "Synth", "KNOB 1", 0, "0" },
        { "", "Synth", "SW.PEDAL 1a", 0, "0" },
        { "Gain", "Prg Insert", "CONTROLLER #5", -1, "---" },
        { "MixX", "Aux 1", "NONE", 7, "7" },
        { "", "", "SWITCH 1", 0, "0" },
        { "", "Layer Insert 8", "NONE", 0, "0" }, // 200 is -56 as a signed byte
    };
    ASSERT_EQ (t.getRowCount(), 6);
    EXPECT_EQ (t.getRowsToShow(), 6);
    for (int r = 0; r < 6; ++r)
    {
        SCOPED_TRACE (r);
        EXPECT_EQ (t.getParameterName (r), rows[r].name);
        EXPECT_EQ (t.getSubSystemName (r), rows[r].subSystem);
        EXPECT_EQ (t.getAssignedControlName (r), rows[r].control);
        EXPECT_EQ (t.getEntryValue (r), rows[r].value);
        EXPECT_EQ (t.getEntryValueText (r), rows[r].valueText);
    }
    EXPECT_EQ (t.getParameterName (6), "");
    EXPECT_EQ (t.getEntryValue (-1), 0);

    // A short assignment list empties the rows; the rows to show fall back to the entry count.
    t.parseAssignments (block ({ 0, 3, 0, 1, 1 }));
    EXPECT_EQ (t.getRowCount(), 0);
    EXPECT_EQ (t.getRowsToShow(), 2);
    EXPECT_EQ (t.getParameterName (0), "");
}

TEST (VirtualParameterTable, NamesOfControllersAndSubSystems)
{
    const std::pair<int, const char*> controllers[] = { { 1, "MOD WHEEL" }, { 2, "BREATH" }, { 3, "KNOB 4" }, { 9, "KNOB 5" }, { 11, "CC PEDAL" },
        { 14, "KNOB 1" }, { 17, "KNOB 2" }, { 18, "KNOB 3" }, { 24, "SLIDER 1" }, { 28, "SLIDER 5" }, { 29, "VARIATION" }, { 64, "SW.PEDAL 1a" },
        { 66, "SW.PEDAL 2a" }, { 67, "SW.PEDAL 2b" }, { 85, "SWITCH 1" }, { 89, "SWITCH 4" }, { 90, "SWITCH 5" }, { 0, "CONTROLLER #0" },
        { 127, "CONTROLLER #127" }, { -1, "NONE" } };
    for (auto [n, text] : controllers)
        EXPECT_EQ (VirtualParameterTable::physicalControllerName (n), text) << n;
    const std::pair<int, const char*> subSystems[] = { { 0, "Global" }, { 1, "Synth" }, { 2, "Aux 1" }, { 3, "Aux 2" }, { 4, "Prg Insert" },
        { 5, "Layer Insert 1" }, { 12, "Layer Insert 8" }, { 13, "" }, { -1, "" } };
    for (auto [n, text] : subSystems)
        EXPECT_EQ (VirtualParameterTable::vptSubSystemName (n), text) << n;
}

TEST (VirtualParameterTable, MoreThan39EntriesAreKeptAndLookupsStayWithinTheCount)
{
    ProgramBuilder b (1);
    for (int i = 0; i < 45; ++i)
        b.addEntry (i + 1, i, "P" + std::to_string (i));
    const auto bytes = b.bytes();
    const ProgramLayout p (bytes.data(), (int) bytes.size());
    VirtualParameterTable t;
    t.parseProgramEntries (p.copyVptEntries());
    ASSERT_EQ (t.getListCount (0), 45);
    EXPECT_EQ (t.getListName (0, 44), "P44");

    // A shorter list later: names past its count are cleared, and a row naming an id
    // of the old list past the new count finds nothing.
    ProgramBuilder shorter (1);
    shorter.addEntry (1, 0, "First").addEntry (2, 0, "Second").addRow (1, 40, 0, 7);
    const auto sb = shorter.bytes();
    const ProgramLayout sp (sb.data(), (int) sb.size());
    t.parseProgramEntries (sp.copyVptEntries());
    t.parseAssignments (sp.copyVptAssignments());
    EXPECT_EQ (t.getListCount (0), 2);
    EXPECT_EQ (t.getListName (0, 44), "");
    EXPECT_EQ (t.getParameterName (0), "");
}
