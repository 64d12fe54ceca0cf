// The MIDI setup page: where a press opens which list, what a choice reports, the
// buttons' codes and the painted boxes and lamps.
#include "kit/ControlProbes.h"
#include "link/MidiCntrState.h"
#include "shell/MIDI_Setup.h"
#include "support/RecordingMenuShower.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the reports in the order they arrive, as pairs of code and value, so a test can check the
// number of reports as well as their content.
struct SetupLog : MIDI_SetupListener
{
    void midiSetupChanged (int code, int value) override { reports.push_back ({ code, value }); }
    std::vector<std::pair<int, int>> reports;
};

class MidiSetupPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lists hold device names only. The page itself puts "NONE" in front, which is why
        // selection 0 means no port and "In A" is selection 1.
        page.setDeviceLists ({ "In A", "In B" }, { "Out A", "Out B", "Out C" });
        page.placePanel (64, 1016, 676);
        page.setMenuShower (&shower);
        page.addListener (&log);
    }

    // Declared before the page because the page is constructed with it, and members are
    // constructed in the order of their declaration.
    MidiCntrState state;
    MIDI_Setup page { state };
    RecordingMenuShower shower;
    SetupLog log;
};
} // namespace

// Presses in the middle of each box, then on both sides of its edges. For the first box x 235 and
// 783 and y 221 and 259 still open the list, while 234, 784, 220 and 260 do not.
TEST_F (MidiSetupPage, APressOnABoxOpensItsList)
{
    struct Row
    {
        int x, y;
        std::vector<juce::String> items; // empty: no list opens
    };
    const std::vector<juce::String> inputs { "NONE", "In A", "In B" }, outputs { "NONE", "Out A", "Out B", "Out C" };
    const Row rows[] = {
        { 500, 240, inputs }, { 500, 330, outputs }, { 500, 420, inputs },
        { 234, 240, {} },     { 784, 240, {} },      { 235, 221, inputs }, { 783, 259, inputs },
        { 500, 220, {} },     { 500, 260, {} },      { 500, 310, {} },     { 500, 350, {} },
        { 500, 400, {} },     { 500, 440, {} },      { 500, 290, {} },
    };
    for (const auto& row : rows)
    {
        // Emptied for every row, so that a list opened by an earlier press cannot pass for one
        // opened by this press.
        shower.shown.clear();
        page.mouseDown (mouseAt (page, (float) row.x, (float) row.y));
        if (row.items.empty())
        {
            EXPECT_TRUE (shower.shown.empty()) << row.x << "," << row.y;
            continue;
        }
        ASSERT_EQ (shower.shown.size(), 1u) << row.x << "," << row.y;
        std::vector<juce::String> texts;
        for (size_t i = 0; i < shower.shown[0].size(); ++i)
        {
            // Item numbers start at 1, because 0 is the answer that stands for a dismissed menu.
            EXPECT_EQ (shower.shown[0][i].first, (int) i + 1);
            texts.push_back (shower.shown[0][i].second);
        }
        EXPECT_EQ (texts, row.items) << row.x << "," << row.y;
    }
    EXPECT_EQ (shower.highlight, juce::Colour (0xFF808080));
    EXPECT_TRUE (log.reports.empty());
}

TEST_F (MidiSetupPage, AChoiceIsKeptAndReportedADismissalChangesNothing)
{
    struct Row
    {
        int code, answer;
        bool reported;
    };
    // The answer is the item number and the selection is one less: answer 3 for code 300 gives
    // selection 2, "In B", reported as (300, 2). Answer 2 for code 302 gives 1, "Out A".
    for (const auto row : { Row { 302, 2, true }, Row { 300, 3, true }, Row { 301, 2, true }, Row { 302, 0, false },
                            Row { 300, 0, false } })
    {
        log.reports.clear();
        // All three start at 0 in every row, so a selection left by the row before cannot be taken
        // for the result of this one.
        page.inputSelection = page.thirdSelection = page.outputSelection = 0;
        shower.answer = row.answer;
        page.choosePort (row.code);
        if (! row.reported)
        {
            EXPECT_TRUE (log.reports.empty()) << row.code;
            EXPECT_EQ (page.inputSelection + page.thirdSelection + page.outputSelection, 0) << row.code;
            continue;
        }
        ASSERT_EQ (log.reports.size(), 1u) << row.code;
        EXPECT_EQ (log.reports[0], std::make_pair (row.code, row.answer - 1));
        const int selection = row.code == 300 ? page.inputSelection : row.code == 301 ? page.thirdSelection : page.outputSelection;
        EXPECT_EQ (selection, row.answer - 1) << row.code;
    }
}

// The list opens under its box, away from the press, with the port in use ticked.
TEST_F (MidiSetupPage, EachListTicksItsCurrentPortOnly)
{
    struct Row
    {
        int code, input, third, output, ticked;
    };
    // The ticked item is the selection plus one, as "NONE" is item 1. The three selections differ
    // in most rows, so a tick taken from the wrong box shows: for code 301 the third selection 1
    // must give 2, where the others would give 3 or 4.
    for (const auto row : { Row { 300, 2, 0, 1, 3 }, Row { 301, 2, 1, 3, 2 }, Row { 302, 2, 1, 3, 4 }, Row { 302, 0, 0, 0, 1 } })
    {
        shower.ticked.clear();
        page.inputSelection = row.input;
        page.thirdSelection = row.third;
        page.outputSelection = row.output;
        page.choosePort (row.code);
        ASSERT_EQ (shower.ticked.size(), 1u) << row.code;
        EXPECT_EQ (shower.ticked[0], std::vector<int> { row.ticked }) << row.code;
    }
}

// With no devices the list would offer nothing but "NONE", so choosePort returns without a menu
// and without a report.
TEST_F (MidiSetupPage, AListOfOnlyNoneOpensNoMenu)
{
    page.setDeviceLists ({}, {});
    page.choosePort (300);
    page.choosePort (302);
    EXPECT_TRUE (shower.shown.empty());
    EXPECT_TRUE (log.reports.empty());
}

TEST_F (MidiSetupPage, EachButtonHasItsCode)
{
    EXPECT_FALSE (page.pollButton.isVisible());
    EXPECT_FALSE (page.transmitButton.isVisible());
    EXPECT_TRUE (page.okButton.isVisible());
    EXPECT_TRUE (page.receiveButton.isVisible());
    struct Row
    {
        WynBut* button;
        int code;
    };
    for (const auto row : { Row { &page.okButton, 203 }, Row { &page.pollButton, 201 }, Row { &page.receiveButton, 2012 },
                            Row { &page.transmitButton, 2013 } })
    {
        log.reports.clear();
        // Notifies the listeners directly instead of simulating a click, so the two hidden buttons
        // can be tried as well. Buttons report the value 0, having no choice to pass on.
        row.button->notifyButtonListeners();
        ASSERT_EQ (log.reports.size(), 1u) << row.button->text;
        EXPECT_EQ (log.reports[0], std::make_pair (row.code, 0)) << row.button->text;
    }
    EXPECT_EQ (page.okButton.getBounds(), juce::Rectangle<int> (684, 480, 100, 36));
    EXPECT_EQ (page.receiveButton.getBounds(), juce::Rectangle<int> (234, 480, 140, 36));
    EXPECT_EQ (page.statusLabel->getText(), "------");
}

TEST_F (MidiSetupPage, TheLampsShowWhetherEachPortIsOpen)
{
    struct Row
    {
        bool inputOpen, outputOpen;
    };
    const juce::Colour red (0xFFFF0000), dark (0xFF432D24);
    // All four combinations, so that a lamp wired to the other port's flag would fail in the first
    // two rows.
    for (const auto row : { Row { true, false }, Row { false, true }, Row { true, true }, Row { false, false } })
    {
        page.inputOpen = row.inputOpen;
        page.outputOpen = row.outputOpen;
        juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
        juce::Graphics g (image);
        page.paint (g);
        // Two points inside the input lamp, then one in the output lamp, which lies 90 pixels
        // lower, the same distance as between their boxes.
        EXPECT_EQ (image.getPixelAt (760, 238), row.inputOpen ? red : dark);
        EXPECT_EQ (image.getPixelAt (750, 234), row.inputOpen ? red : dark);
        EXPECT_EQ (image.getPixelAt (760, 328), row.outputOpen ? red : dark);
    }
}

TEST_F (MidiSetupPage, TheBoxesShowTheSelectedNames)
{
    page.inputSelection = 2;
    page.outputSelection = 0;
    juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    juce::Graphics g (image);
    page.paint (g);
    const auto white = [&] (juce::Rectangle<int> area) {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                n += image.getPixelAt (x, y).getBrightness() > 0.8f ? 1 : 0;
        return n;
    };
    // "In B" and "NONE" inside the boxes, left of the lamps, past the frames.
    EXPECT_GT (white ({ 244, 225, 80, 30 }), 20);
    EXPECT_GT (white ({ 244, 315, 80, 30 }), 20);
    // The name must stay at the left of the box. This area runs from x 400 to 700 and so ends
    // before the lamp, which is tested around x 750.
    EXPECT_EQ (white ({ 400, 225, 300, 30 }), 0);
    // Row 222 is just inside the upper edge of the box, so this point shows the fill and neither
    // frame nor text.
    EXPECT_EQ (image.getPixelAt (500, 222), juce::Colour (0xFF282626));
}
