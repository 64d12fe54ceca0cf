/*
 * Checks the control map, a flat table of 2314 rows: 16 zone rows for each of 16 channels, then
 * 128 controller rows for each channel from 256, then ten global rows from 2304. The tests compare
 * the built rows with literal tables, then try the edges, the names made from labels and the texts
 * and menus a MidiCntrState derives from a row. The last test reads a row while another thread
 * writes it.
 */
#include "link/ControlMap.h"
#include "link/MidiCntrState.h"
#include "model/PopupMenuShower.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// What a built row must hold, in the order the tables below list it. Group and channel are passed
// separately because they are the same for a whole block of rows.
struct RowCase
{
    int slot, sendKind, number, minValue, maxValue, startValue, displayCode, labelNumber;
};

struct Table
{
    // Must come before the map, which is constructed with it.
    juce::CriticalSection lock;
    ControlMap map { lock };
    Table() { map.build(); }

    void expectRow (int row, const RowCase& c, int group, int channel) const
    {
        SCOPED_TRACE (testing::Message() << "row " << row);
        EXPECT_EQ (map.getSlot (row), c.slot);
        EXPECT_EQ (map.getSendKind (row), c.sendKind);
        EXPECT_EQ (map.getNumber (row), c.number);
        EXPECT_EQ (map.getGroup (row), group);
        EXPECT_EQ (map.getChannel (row), channel);
        EXPECT_EQ (map.getMinValue (row), c.minValue);
        EXPECT_EQ (map.getMaxValue (row), c.maxValue);
        EXPECT_EQ (map.getValue (row), c.startValue);
        EXPECT_EQ (map.getDisplayCode (row), c.displayCode);
        // A freshly built label is the decimal text of a number, which the name lookup later turns
        // into a readable name.
        EXPECT_EQ (map.getLabel (row), juce::String (c.labelNumber));
    }
};
} // namespace

TEST (ControlMap, ZoneRowsOfEveryChannel)
{
    // The same sixteen rows repeat for every channel at 16 * channel + slot; slot 9 of channel 2
    // is row 41. Minimums can be negative, and the program row, slot 11, starts at 1 because its
    // range has no 0.
    const RowCase zone[] = {
        { 0, 12, 84, 0, 8192, 0, 2200, 216 },  { 1, 1, 83, 0, 1, 0, 778, 201 },     { 2, 1, 100, 0, 1, 0, 778, 202 },
        { 3, 13, 96, 0, 8192, 0, 2200, 216 },  { 4, 1, 86, 0, 100, 0, 782, 204 },   { 5, 1, 95, 0, 1, 0, 778, 205 },
        { 6, 14, 108, 0, 8192, 0, 2200, 216 }, { 7, 1, 87, 0, 120, 0, 118, 207 },   { 8, 1, 187, 0, 1, 0, 778, 208 },
        { 9, 1, 58, -64, 64, 0, 107, 209 },    { 10, 1, 55, -96, 24, 0, 108, 210 }, { 11, 2, 0, 1, 8191, 0, 2100, 211 },
        { 12, 0, 0, 0, 1, 0, 778, 212 },       { 13, 0, 0, 0, 1, 0, 778, 213 },     { 14, 20, 0, 0, 31, 0, 744, 215 },
        { 15, 21, 0, 0, 127, 0, 2102, 217 },
    };
    Table t;
    for (int channel = 0; channel < 16; ++channel)
        for (auto& c : zone)
            t.expectRow (16 * channel + c.slot, c, 15, channel);
}

TEST (ControlMap, GlobalRows)
{
    // These rows belong to no single channel and read channel 0. They follow the controller rows:
    // 256 + 16 * 128 is 2304.
    const RowCase global[] = {
        { 0, 3, 84, 1, 127, 1, 2800, 410 }, { 1, 5, 84, 1, 2, 1, 400, 400 },     { 2, 6, 84, 1, 2048, 1, 2200, 402 },
        { 3, 8, 84, 0, 1, 0, 778, 403 },    { 4, 10, 84, 0, 255, 0, 0, 404 },    { 5, 7, 84, 1, 2048, 1, 2200, 405 },
        { 6, 9, 84, 0, 1, 0, 778, 406 },    { 7, 11, 84, 0, 255, 0, 0, 407 },    { 8, 22, 84, 0, 31, 1, 744, 409 },
        { 9, 23, 84, 0, 127, 1, 2800, 408 },
    };
    Table t;
    for (auto& c : global)
        t.expectRow (2304 + c.slot, c, 19, 0);
}

TEST (ControlMap, ControllerRowsAndTheDefaultControllerTable)
{
    Table t;
    for (int channel = 0; channel < 16; ++channel)
        for (int n = 0; n < 128; ++n)
        {
            const int row = 256 + 128 * channel + n;
            // Asserts stop at the first bad row, where expectations could report thousands of
            // failures from one wrong offset.
            ASSERT_EQ (t.map.getSlot (row), n) << row;
            ASSERT_EQ (t.map.getSendKind (row), 18) << row;
            ASSERT_EQ (t.map.getNumber (row), n) << row;
            ASSERT_EQ (t.map.getGroup (row), 17) << row;
            ASSERT_EQ (t.map.getChannel (row), channel) << row;
            ASSERT_EQ (t.map.getMinValue (row), 0) << row;
            ASSERT_EQ (t.map.getMaxValue (row), 127) << row;
            ASSERT_EQ (t.map.getValue (row), 0) << row;
            ASSERT_EQ (t.map.getDisplayCode (row), 0) << row;
            // Empty until a program assigns the controller, which is why such a row is named by
            // its MIDI number.
            ASSERT_TRUE (t.map.getLabel (row).isEmpty()) << row;
        }

    // The controllers page shows these, in this order.
    const int controllers[] = { 12, 13, 22, 23, 24, 25, 26, 27, 28, 71, 73, 72, 79, 14, 17, 18, 3, 9, 80, 81, 82, 83, 85, 86, 87, 89, 90 };
    // Must hold before the loop, which indexes both arrays by the same count.
    ASSERT_EQ (ControlMap::defaultControllerRows.size(), std::size (controllers));
    for (size_t i = 0; i < std::size (controllers); ++i)
    {
        // The defaults point at channel 0's rows, so controller 12 is row 268.
        EXPECT_EQ (ControlMap::defaultControllerRows[i], 256 + controllers[i]) << i;
        EXPECT_EQ (t.map.getSlot (ControlMap::defaultControllerRows[i]), controllers[i]);
    }
}

TEST (ControlMap, RowsOutsideTheTableReadZeroAndTakeNoWrites)
{
    Table t;
    // 2314 is the first row past the end: 2304 plus ten global rows.
    for (int row : { -1, -100000, 2314, 1 << 30 })
    {
        // The writes come before the reads, so the zeros below also show that nothing was stored.
        t.map.setValue (row, 55);
        t.map.setLabel (row, "x");
        EXPECT_EQ (t.map.getValue (row), 0);
        EXPECT_EQ (t.map.getSlot (row), 0);
        EXPECT_EQ (t.map.getSendKind (row), 0);
        EXPECT_EQ (t.map.getNumber (row), 0);
        EXPECT_EQ (t.map.getGroup (row), 0);
        EXPECT_EQ (t.map.getChannel (row), 0);
        EXPECT_EQ (t.map.getMinValue (row), 0);
        EXPECT_EQ (t.map.getMaxValue (row), 0);
        EXPECT_EQ (t.map.getDisplayCode (row), 0);
        EXPECT_TRUE (t.map.getLabel (row).isEmpty());
        EXPECT_TRUE (t.map.getRowName (row).isEmpty());
        EXPECT_TRUE (t.map.getRowNameWithChannel (row).isEmpty());
    }
    // The edges of the table take writes.
    t.map.setValue (0, 7);
    t.map.setValue (2313, 9);
    EXPECT_EQ (t.map.getValue (0), 7);
    EXPECT_EQ (t.map.getValue (2313), 9);

    // An unbuilt table is all zeros too.
    juce::CriticalSection lock;
    ControlMap empty (lock);
    // Row 5 lies within the table, yet the write is dropped because build was not called. Row 11
    // would have send kind 2 once built.
    empty.setValue (5, 1);
    EXPECT_EQ (empty.getValue (5), 0);
    EXPECT_EQ (empty.getSendKind (11), 0);
}

TEST (ControlMap, RowNames)
{
    Table t;
    t.map.setLabel (256 + 128 + 74, "Cutoff");
    // Channels count from 0 in the row and from 1 in the name: row 256 + 128 + 74 is channel 1's
    // controller 74, shown as Ch.2, with its label in place of MIDI 74. Global rows get no channel
    // suffix.
    const std::pair<int, const char*> cases[] = {
        { 16 * 2 + 9, "Pan Ch.3" },        { 256 + 7, "MIDI 7 Ch.1" },       { 256 + 128 + 74, "Cutoff Ch.2" },
        { 0, "RFU Ch.1" },                 { 16 * 15 + 15, "Program No. Ch.16" }, { 16 * 4 + 14, "Program Bank Ch.5" },
        { 16 + 4, "Aux 1 Level Ch.2" },    { 2304, "RFU Multi" },            { 2305, "Playing Mode" },
        { 2312, "Multi Bank No" },         { 2313, "Multi Prog No" },        { 2307, "AUX 1 Ovr On/Off" },
    };
    for (auto& [row, name] : cases)
        EXPECT_EQ (t.map.getRowNameWithChannel (row), juce::String (name)) << row;

    EXPECT_EQ (t.map.getRowName (16 * 2 + 9), "Pan");
    EXPECT_EQ (t.map.getRowName (256 + 7), "MIDI 7");
    EXPECT_EQ (t.map.getRowName (2305), "Playing Mode");

    // A label number without a name.
    t.map.setLabel (1, "214");
    // A number without a name gives an Index text in a zone row but an empty name in a global row,
    // as 399 shows.
    EXPECT_EQ (t.map.getRowName (1), "Index 214");
    t.map.setLabel (2306, "399");
    EXPECT_TRUE (t.map.getRowName (2306).isEmpty());

    MidiCntrState state;
    EXPECT_EQ (state.getRowNameWithChannel (16 * 2 + 9), "Pan Ch.3");
    EXPECT_EQ (state.getRowName (256 + 7), "MIDI 7");
    state.saveStateAndClosePorts();
}

TEST (ControlMap, ValueTextsAndTheValueMenuOfARow)
{
    MidiCntrState state;
    // By the row's display code: 744 bank, 778 on/off, 782 percent, 2100 a program (none below 1).
    EXPECT_EQ (state.getValueText (16 * 3 + 14, 0), "Bank 1");
    // The code comes from the row: 2307 is global slot 3 with 778, 16 + 4 is channel 1's slot 4
    // with 782, and 11 is channel 0's program row with 2100. Controller rows have code 0 and show
    // the bare number.
    EXPECT_EQ (state.getValueText (2307, 1), "ON");
    EXPECT_EQ (state.getValueText (16 + 4, 40), "40%");
    EXPECT_EQ (state.getValueText (11, 0), "NONE");
    EXPECT_EQ (state.getValueText (256 + 7, 99), "99");

    // Takes the place of the menu on screen: it records what was offered and returns a preset
    // choice at once, so the test never waits for a user.
    struct Shower : PopupMenuShower
    {
        int answer = 0, items = 0;
        juce::StringArray texts;
        int showAndWait (juce::PopupMenu& menu, juce::LookAndFeel&) override
        {
            items = menu.getNumItems();
            // Texts pile up over calls while the item count is overwritten, so the texts have to
            // be compared before a second menu is opened.
            for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
                texts.add (it.getItem().text);
            return answer;
        }
    } shower;

    // The playing-mode row offers its range 1-2 with their texts.
    shower.answer = 2; // the second item
    // The result is the row's value, not the menu position; here both are 2 because the range
    // starts at 1.
    EXPECT_EQ (state.chooseValueFromMenu (2305, shower), std::optional<int> (2));
    EXPECT_EQ (shower.items, 2);
    EXPECT_EQ (shower.texts, (juce::StringArray { state.getValueText (2305, 1), state.getValueText (2305, 2) }));
    shower.answer = 0; // dismissed
    // Dismissing gives no value at all instead of 0, since 0 is a real choice for this on/off row.
    EXPECT_EQ (state.chooseValueFromMenu (2307, shower), std::nullopt);
    state.saveStateAndClosePorts();
}

TEST (ControlMap, ThreadedLabelsAndValuesAreReadWhileAnotherThreadWritesThem)
{
    Table t;
    const int row = 256 + 128 * 3 + 20;
    // Atomic because the writer sets it while this thread polls it.
    std::atomic<bool> stop { false };
    std::thread writer ([&] {
        for (int i = 0; i < 20000; ++i)
        {
            // Two texts of very different length, so a half-replaced label would match neither of
            // them.
            t.map.setLabel (row, i % 2 == 0 ? juce::String ("Filter Cutoff Frequency") : juce::String ("Q"));
            t.map.setValue (row, i % 128);
        }
        stop = true;
    });
    int reads = 0;
    // Tests the flag after the reads, so at least one pass is made even if the writer finishes
    // first.
    do
    {
        const auto label = t.map.getLabel (row);
        // Empty is allowed because the first read may come before the first write.
        EXPECT_TRUE (label.isEmpty() || label == "Q" || label == "Filter Cutoff Frequency") << label;
        const int v = t.map.getValue (row);
        EXPECT_TRUE (v >= 0 && v < 128);
        ++reads;
    } while (! stop);
    // Joined before the final check and before the table goes out of scope. The last write has i =
    // 19999, which is odd, so the label ends as Q.
    writer.join();
    EXPECT_GT (reads, 0);
    EXPECT_EQ (t.map.getLabel (row), "Q");
}
