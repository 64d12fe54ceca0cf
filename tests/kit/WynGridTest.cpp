#include "ControlProbes.h"
#include "SyntheticMouse.h"
#include "ListTestBanks.h"
#include "kit/ControlEvent.h"
#include "kit/ListSkin.h"
#include "kit/WynGrid.h"
#include "model/ObjBank.h"
#include "model/PopupMenuShower.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace wyngrid_test
{
juce::MouseWheelDetails wheel (float deltaY)
{
    juce::MouseWheelDetails w {};
    w.deltaY = deltaY;
    return w;
}

// Gives consecutive ids. A start such as 101 keeps ids apart from row indices, so a mix-up of the
// two shows.
juce::Array<int> numbers (int count, int first = 1)
{
    juce::Array<int> ids;
    for (int i = 0; i < count; ++i)
        ids.add (first + i);
    return ids;
}

/** A grid as owners set it up: 310 x 544 shows 16 rows of 34. */
struct Grid
{
    // Declared before the grid, which is constructed from it, since members are built in this
    // order and destroyed in reverse.
    ObjBank empty;
    WynGrid grid { empty };

    // The list is set last, because the default layout leaves 128 rows without ids until a list
    // replaces them. setHomeBounds takes the top, the width and the height.
    explicit Grid (const juce::Array<int>& ids, int height = 544)
    {
        grid.setDefaultLayout();
        const int widths[] = { 50, 180 };
        grid.setColumnWidths (widths, 2);
        grid.setDefaultColours();
        grid.setHomeBounds (0, 310, height);
        grid.setEventAddress (3, 114);
        grid.setIdList (ids);
    }

    /** (kind, value) of every posted event, which all carry the grid's address. */
    std::vector<std::pair<int, int>> take()
    {
        // The queue is emptied as well, so a second call returns what was posted since the first.
        std::vector<std::pair<int, int>> events;
        for (auto e : grid.takePendingEvents())
        {
            EXPECT_EQ (ControlEvents::idOf (e), 114);
            EXPECT_EQ (ControlEvents::groupOf (e), 114);
            EXPECT_EQ (ControlEvents::channelOf (e), 3);
            // The low 32 bits hold (group * 16 + channel) * 65536 plus the value. Taking off 1827
            // * 65536 leaves the value, which may be negative, because the bits are turned into a
            // signed number before the subtraction.
            events.push_back ({ ControlEvents::kindOf (e), (int) (juce::int32) (juce::uint32) ((juce::uint64) e & 0xFFFFFFFFu) - (114 * 16 + 3) * 65536 });
        }
        return events;
    }
};


bool sameArea (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}
} // namespace wyngrid_test
using namespace wyngrid_test;

TEST (WynGrid, SelectionAndScrollingFollowTheirRules)
{
    using Events = std::vector<std::pair<int, int>>;
    struct Case
    {
        const char* what;
        juce::Array<int> ids;
        std::function<void (WynGrid&)> act;
        // selectedId starts at 1 and keeps its last number when the row is cleared: after
        // selecting id 31, setIdList gives row -1 with id 31.
        int selectedRow, selectedId, topRow, scrollPosition;
        // Kind 14 comes with a selection made by selectRow, selectById or a step, kind 7 with a
        // click or a notifying call. A step past either end posts 7 alone, because the selection
        // does not move.
        Events events;
    };
    // selectRow brings its row to the top as far as the list allows: row 30 of 40 gives top row
    // min (30, 40 - 16) = 24, and row 1 gives 1. A click adds the top row to the row under the
    // pointer: y 73 with top row 4 gives 73 / 34 + 4 = 6, id 207. selectById does not stop at the
    // first match, so for 5, 7, 5 it posts twice and ends on row 2.
    const Case cases[] = {
        { "selectRow (-1) does nothing", numbers (40), [] (WynGrid& g) { g.selectRow (-1); }, -1, 1, 0, 0, {} },
        { "selectRow (row count) does nothing", numbers (40), [] (WynGrid& g) { g.selectRow (40); }, -1, 1, 0, 0, {} },
        { "selectRow on an empty list does nothing", {}, [] (WynGrid& g) { g.selectRow (0); }, -1, 1, 0, 0, {} },
        { "selectRow moves the top row and the scroll position with it", numbers (40, 101),
          [] (WynGrid& g) { g.selectRow (30); }, 30, 131, 24, 24, { { 14, 131 } } },
        { "selectRowAndNotify leaves the top row", numbers (40, 101),
          [] (WynGrid& g) { g.selectRowAndNotify (30); }, 30, 131, 0, 0, { { 7, 131 } } },
        { "moveSelection past the end posts 7 with the selection unchanged", numbers (40, 101),
          [] (WynGrid& g) { g.selectRow (39); g.moveSelection (1); }, 39, 140, 24, 24, { { 14, 140 }, { 7, 140 } } },
        { "moveSelection within the list selects and posts 14 and 7", numbers (40, 101),
          [] (WynGrid& g) { g.selectRow (3); g.moveSelection (-2); }, 1, 102, 1, 1, { { 14, 104 }, { 14, 102 }, { 7, 102 } } },
        { "moveSelection before the first row re-posts the selected first row", numbers (40, 101),
          [] (WynGrid& g) { g.selectRow (0); g.moveSelection (-1); }, 0, 101, 0, 0, { { 14, 101 }, { 7, 101 } } },
        { "a step back without a selection posts nothing", numbers (40, 101),
          [] (WynGrid& g) { g.moveSelection (-1); }, -1, 1, 0, 0, {} },
        { "a step forward without a selection chooses the first row", numbers (40, 101),
          [] (WynGrid& g) { g.moveSelection (1); }, 0, 101, 0, 0, { { 14, 101 }, { 7, 101 } } },
        { "a step after a new list starts again from the first row", numbers (40, 101),
          [] (WynGrid& g) { g.selectRow (9); g.setIdList (numbers (5, 301)); g.moveSelection (1); }, 0, 301, 0, 0,
          { { 14, 110 }, { 14, 301 }, { 7, 301 } } },
        { "a step on an empty list posts nothing", {}, [] (WynGrid& g) { g.moveSelection (1); g.moveSelection (-1); }, -1, 1, 0, 0, {} },
        { "a list that fits ignores presses in the scroll column", numbers (10),
          [] (WynGrid& g) { g.mouseDown (mouseAt (g, 260, 500)); g.mouseDown (mouseAt (g, 260, 5)); }, -1, 1, 0, 0, {} },
        { "a selection takes the thumb along, so that a request for where it stood scrolls back", numbers (40),
          [] (WynGrid& g) { g.requestScrollPosition (5); g.selectRow (0); g.requestScrollPosition (5); }, 0, 1, 5, 5, { { 14, 1 } } },
        { "also after a clamp", numbers (40),
          [] (WynGrid& g) { g.requestScrollPosition (100); g.selectRow (0); g.requestScrollPosition (100); }, 0, 1, 24, 24, { { 14, 1 } } },
        { "the wheel steps from the row a selection showed", numbers (40),
          [] (WynGrid& g) { g.selectById (31, false); g.mouseWheelMove (mouseAt (g, 100, 10), wheel (1.0f)); }, 30, 31, 23, 23, { { 14, 31 } } },
        { "a different request after a clamp scrolls again", numbers (40),
          [] (WynGrid& g) { g.requestScrollPosition (100); g.requestScrollPosition (10); }, -1, 1, 10, 10, {} },
        { "a click below the last row selects the last row", numbers (3, 51),
          [] (WynGrid& g) { g.mouseDown (mouseAt (g, 100, 520)); }, 2, 53, 0, 0, { { 7, 53 } } },
        { "a click selects y / 34 + the top row", numbers (40, 201),
          [] (WynGrid& g) { g.requestScrollPosition (4); g.mouseDown (mouseAt (g, 100, 2 * 34 + 5)); }, 6, 207, 4, 4, { { 7, 207 } } },
        { "selectById with a number listed twice selects the later row, once per match", juce::Array<int> { 5, 7, 5 },
          [] (WynGrid& g) { g.selectById (5, false); }, 2, 5, 0, 0, { { 14, 5 }, { 14, 5 } } },
        { "selectById with notify posts 7 after each match", { 5, 7, 5 },
          [] (WynGrid& g) { g.selectById (5, true); }, 2, 5, 0, 0, { { 14, 5 }, { 7, 5 }, { 14, 5 }, { 7, 5 } } },
        { "selectById of an unlisted number does nothing", { 5, 7, 5 },
          [] (WynGrid& g) { g.selectById (6, true); }, -1, 1, 0, 0, {} },
        { "a 3-row list scrolled by the wheel keeps its top row at 0", numbers (3),
          [] (WynGrid& g) { for (int i = 0; i < 3; ++i) g.mouseWheelMove (mouseAt (g, 100, 10), wheel (-1.0f)); }, -1, 1, 0, 0, {} },
        { "the wheel scrolls one row a turn, also over the scroll column", numbers (40),
          [] (WynGrid& g) { g.mouseWheelMove (mouseAt (g, 100, 10), wheel (-0.5f)); g.mouseWheelMove (mouseAt (g, 270, 10), wheel (-0.5f)); g.mouseWheelMove (mouseAt (g, 270, 10), wheel (0.5f)); },
          -1, 1, 1, 1, {} },
        { "a click on an empty list posts nothing", {}, [] (WynGrid& g) { g.mouseDown (mouseAt (g, 100, 40)); }, -1, 1, 0, 0, {} },
        { "setIdList clears the selection and the scrolling", numbers (40),
          [] (WynGrid& g) { g.selectRow (30); g.requestScrollPosition (7); g.setIdList (numbers (50)); }, -1, 31, 0, 0, { { 14, 31 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Grid g (c.ids);
        c.act (g.grid);
        EXPECT_EQ (g.grid.selectedRow, c.selectedRow);
        EXPECT_EQ (g.grid.selectedId, c.selectedId);
        EXPECT_EQ (g.grid.topRow, c.topRow);
        EXPECT_EQ (g.grid.scrollPosition, c.scrollPosition);
        EXPECT_EQ (g.take(), c.events);
        // None of these actions may leave the scroll repeat running, not even presses in the
        // scroll column of a list that fits.
        EXPECT_FALSE (g.grid.isTimerRunning());
    }
}

TEST (WynGrid, RowsWithoutAnIdAreNeitherSelectableNorPainted)
{
    // After the default layout and before a list: 128 rows, no ids.
    ObjBank empty;
    WynGrid grid (empty);
    grid.setDefaultLayout();
    grid.setDefaultColours();
    grid.setHomeBounds (0, 310, 544);
    EXPECT_EQ (grid.rowCount, 128);
    grid.selectRow (3);
    grid.selectRowAndNotify (3);
    grid.mouseDown (mouseAt (grid, 100, 40, true));
    grid.moveSelection (1);
    EXPECT_EQ (grid.selectedRow, -1);
    EXPECT_TRUE (grid.takePendingEvents().isEmpty());

    // The list area looks as over an empty list; only the thumb of the 128 rows differs.
    ObjBank otherEmpty;
    WynGrid none (otherEmpty);
    none.setDefaultLayout();
    none.setDefaultColours();
    none.setHomeBounds (0, 310, 544);
    none.setIdList ({});
    const auto withRows = paintedImage (grid), withoutRows = paintedImage (none);
    EXPECT_TRUE (sameArea (withRows, withoutRows, { 0, 0, grid.listWidth, 544 }));
    // The 128 rows exceed the 16 that fit and so show a thumb, while the empty list has none.
    EXPECT_FALSE (sameArea (withRows, withoutRows, { grid.listWidth, 0, 310 - grid.listWidth, 544 }));
}

TEST (WynGrid, TheThumbShowsOnlyWhenTheRowsDoNotFit)
{
    const auto shot = [] (int rows) {
        Grid g (numbers (rows));
        return paintedImage (g.grid);
    };
    const juce::Rectangle<int> column (242, 0, 68, 544);
    // 16 rows of 34 fill the 544 pixels exactly, so 17 is the smallest list that needs a thumb.
    const auto none = shot (0), fitting = shot (16), overflowing = shot (17);
    EXPECT_TRUE (sameArea (none, fitting, column));
    EXPECT_FALSE (sameArea (none, overflowing, column));
    // The thumb sits at the top at scroll position 0, and at the bottom at the last one.
    Grid g (numbers (40));
    EXPECT_EQ (g.grid.thumbY(), 0);
    g.grid.requestScrollPosition (24);
    // The thumb is 43 long, which leaves 501 pixels of travel for 24 positions. Position 12 gives
    // 6012 / 24 = 250, with the half pixel dropped.
    EXPECT_EQ (g.grid.thumbY(), 544 - 43);
    g.grid.requestScrollPosition (12);
    EXPECT_EQ (g.grid.thumbY(), 12 * 501 / 24);
}

TEST (WynGrid, TheRightClickWalkComparesWithTheNextColumnsWidth)
{
    const juce::Array<int> widths { 50, 180 };
    // Column 0 is tested against the width of column 1, 180, so x 60 gives 0 although it lies in
    // column 1. Column 1 has no next width to compare with, and the result is then 2, the number
    // of columns, which here means that no column was found.
    const std::pair<int, int> walk[] = { { 0, 2 }, { 10, 0 }, { 60, 0 }, { 179, 0 }, { 180, 2 }, { 400, 2 } };
    for (auto [x, column] : walk)
        EXPECT_EQ (WynGrid::rightClickColumn (widths, x), column) << "x " << x;
    // The clicked column itself is the column whose own open span holds x.
    const std::pair<int, int> spans[] = { { 0, -1 }, { 10, 0 }, { 50, -1 }, { 60, 1 }, { 229, 1 }, { 230, -1 } };
    // Both ends of a span are open: column 1 covers 51 to 229, so 50 and 230, on its edges, give
    // -1.
    for (auto [x, column] : spans)
        EXPECT_EQ (WynGrid::columnAt (widths, x), column) << "x " << x;

    // Through the mouse: a right-click posts 7 and then 88 for result 2, 91 otherwise;
    // a left click only 7.
    struct Click { float x; bool right; std::vector<int> kinds; int clickedColumn; };
    // The two column results can disagree: x 100 walks to 0 and posts 91 while clickedColumn is 1,
    // and x 200 walks past the end to 2 and posts 88, again with clickedColumn 1.
    const Click clicks[] = { { 10, true, { 7, 91 }, 0 }, { 100, true, { 7, 91 }, 1 }, { 200, true, { 7, 88 }, 1 }, { 200, false, { 7 }, 1 } };
    for (const auto& click : clicks)
    {
        Grid g (numbers (40));
        g.grid.mouseDown (mouseAt (g.grid, click.x, 40, click.right));
        std::vector<int> kinds;
        for (auto [kind, value] : g.take())
        {
            kinds.push_back (kind);
            // y 40 is in row 1, whose id is 2, and the event after the click carries the same
            // number.
            EXPECT_EQ (value, 2);
        }
        EXPECT_EQ (kinds, click.kinds) << "x " << click.x;
        EXPECT_EQ (g.grid.clickedColumn, click.clickedColumn);
    }
}

TEST (WynGrid, ScrollColumnPressesRepeatEvery200MsUntilTheRelease)
{
    Grid g (numbers (40)); // 24 rows hidden; the thumb travels 501 pixels
    auto& grid = g.grid;
    grid.mouseDown (mouseAt (grid, 260, 300)); // below the thumb
    // The press itself makes the first step and each timer callback one more, so three callbacks
    // end at 4. By then the thumb covers 83 to 125, still above the pointer at 300.
    EXPECT_EQ (grid.scrollPosition, 1);
    EXPECT_TRUE (grid.isTimerRunning());
    EXPECT_EQ (grid.getTimerInterval(), 200);
    for (int i = 0; i < 3; ++i)
        grid.timerCallback();
    EXPECT_EQ (grid.scrollPosition, 4);
    EXPECT_EQ (grid.topRow, 4);
    grid.mouseUp (mouseAt (grid, 260, 300));
    EXPECT_FALSE (grid.isTimerRunning());

    // Above the thumb (now at 4 * 501 / 24 = 83) it steps up, and stops at 0.
    grid.mouseDown (mouseAt (grid, 260, 20));
    EXPECT_EQ (grid.scrollPosition, 3);
    for (int i = 0; i < 5; ++i)
        grid.timerCallback();
    EXPECT_EQ (grid.scrollPosition, 0);
    grid.mouseUp (mouseAt (grid, 260, 20));

    // The list column's edge: x = listWidth - 30 is neither list nor scroll column.
    grid.mouseDown (mouseAt (grid, 212, 300));
    EXPECT_EQ (grid.scrollPosition, 0);
    EXPECT_EQ (grid.selectedRow, -1);
    EXPECT_FALSE (grid.isTimerRunning());
}

TEST (WynGrid, DraggingTheThumbMapsThePointerOntoTheHiddenRows)
{
    Grid g (numbers (40));
    auto& grid = g.grid;
    // range = 16 * 34 - 43 = 501; p = y + 20 - 43, 0 below, range + 1 above the range.
    const std::pair<int, int> mapping[] = { { 10, 0 }, { 23, 0 }, { 24, 0 }, { 44, 1 }, { 273, 11 }, { 523, 23 }, { 524, 24 }, { 900, 24 } };
    // The position is p * 24 / 501, rounded down. y 44 gives 21 * 24 = 504, so 1; y 273 gives 250
    // * 24 = 6000, so 11; y 523 gives 12000, so 23, and one pixel lower reaches 24.
    for (auto [y, position] : mapping)
        EXPECT_EQ (grid.thumbDragPosition (y), position) << "y " << y;

    grid.mouseDown (mouseAt (grid, 260, 20)); // on the thumb
    EXPECT_TRUE (grid.pressedOnThumb);
    EXPECT_FALSE (grid.isTimerRunning());
    EXPECT_EQ (grid.scrollPosition, 0);
    // The position comes from the pointer's y alone, so the point where the thumb was grabbed and
    // earlier drags make no difference.
    for (auto [y, position] : mapping)
    {
        grid.mouseDrag (mouseAt (grid, 260, (float) y));
        EXPECT_EQ (grid.scrollPosition, juce::jmin (position, 24)) << "y " << y;
        EXPECT_EQ (grid.topRow, grid.scrollPosition);
    }
}

TEST (WynGrid, DraggingOutOfTheListMovesTheTopRowOnePerEvent)
{
    Grid g (numbers (40));
    auto& grid = g.grid;
    grid.mouseDown (mouseAt (grid, 100, 100));
    ASSERT_TRUE (grid.pressedInList);
    // Throws away the event of the click, so that the last check sees what the drags posted.
    g.take();
    for (int i = 0; i < 3; ++i)
        grid.mouseDrag (mouseAt (grid, 100, 600));
    grid.mouseDrag (mouseAt (grid, 100, 300)); // inside: nothing
    EXPECT_EQ (grid.topRow, 3);
    grid.mouseDrag (mouseAt (grid, 100, -5));
    EXPECT_EQ (grid.topRow, 2);
    // These drags leave scrollPosition at 0 while topRow moves, unlike a drag of the thumb, which
    // sets both.
    EXPECT_EQ (grid.scrollPosition, 0);
    // 40 events are more than the 22 rows left, so the top row stops at 40 - 16 = 24.
    for (int i = 0; i < 40; ++i)
        grid.mouseDrag (mouseAt (grid, 100, 600));
    EXPECT_EQ (grid.topRow, 24);
    EXPECT_TRUE (g.take().empty());
}

// A double click reports selectedId and selects nothing itself: over row 0, id 4000, it posts the
// initial 1, and after selectRow (5) it posts 4005.
TEST (WynGrid, DoubleClickPostsKind13WithTheSelectedNumber)
{
    Grid g (numbers (40, 4000));
    g.grid.mouseDoubleClick (mouseAt (g.grid, 100, 10));
    g.grid.selectRow (5);
    g.grid.mouseDoubleClick (mouseAt (g.grid, 100, 10));
    EXPECT_EQ (g.take(), (std::vector<std::pair<int, int>> { { 13, 1 }, { 14, 4005 }, { 13, 4005 } }));
}

// 70000 and -3 do not fit in 16 unsigned bits, so they reach into the address part of the event.
// The test therefore compares whole events built by make and does not use take(), which checks the
// address.
TEST (WynGrid, EventsCarryTheObjectNumberUnmasked)
{
    Grid g (juce::Array<int> { 70000, -3 });
    g.grid.selectRowAndNotify (0);
    g.grid.selectRowAndNotify (1);
    const auto events = g.grid.takePendingEvents();
    ASSERT_EQ (events.size(), 2);
    EXPECT_EQ (events[0], ControlEvents::make (7, 114, 114, 3, 70000));
    EXPECT_EQ (events[1], ControlEvents::make (7, 114, 114, 3, -3));
}

TEST (WynGrid, SetFilterListsTheBanksNumbersAndKeepsTheFilter)
{
    const auto bank = programBankOf ({ { 2, "Two", 1, 0 }, { 5, "Five", 4, 2 }, { 9, "Nine", 4, 1 } });
    WynGrid grid (*bank);
    grid.setDefaultLayout();
    grid.setHomeBounds (0, 310, 544);
    // The rows have no ids yet, so this selects nothing.
    grid.selectRow (0);
    // The value comes first, then the mode. Mode 2 keeps the entries with category 4, here 5 and
    // 9, in the order of the bank.
    grid.setFilter (4, 2); // category 4
    EXPECT_EQ (grid.ids, (juce::Array<int> { 5, 9 }));
    EXPECT_EQ (grid.rowCount, 2);
    EXPECT_EQ (grid.filterMode, 2);
    EXPECT_EQ (grid.filterValue, 4);
    grid.setFilter (0, 4); // every existing entry
    EXPECT_EQ (grid.ids, (juce::Array<int> { 2, 5, 9 }));
    EXPECT_EQ (grid.selectedRow, -1);
}

TEST (WynGrid, NumbersArePaddedToFourDigits)
{
    // Four is a minimum width: 42 is filled up to 0042, while 10000 keeps its five digits.
    const std::pair<int, const char*> rows[] = { { 7, "0007" }, { 0, "0000" }, { 42, "0042" }, { 999, "0999" },
                                                 { 4095, "4095" }, { 10000, "10000" } };
    for (auto [n, text] : rows)
        EXPECT_EQ (WynGrid::paddedNumber (n), text);
}

TEST (WynGrid, PlacementAndLayout)
{
    Grid g (numbers (3));
    g.grid.setHomeBounds (24, 300, 400);
    // Offsets count from the home place, x 0 + 40 and y 24 - 4 = 20, so an offset of (0, 0) puts
    // the grid back there.
    g.grid.moveFromHome (40, -4);
    EXPECT_EQ (g.grid.getBounds(), juce::Rectangle<int> (40, 20, 300, 400));
    g.grid.moveFromHome (0, 0);
    EXPECT_EQ (g.grid.getBounds(), juce::Rectangle<int> (0, 24, 300, 400));
    EXPECT_EQ (g.grid.rowHeight, 34);
    // 400 / 34 is 11; the 26 pixels left over do not count as a row.
    EXPECT_EQ (g.grid.visibleRows(), 400 / 34);
    // Setting the columns clears the selection and the scrolling.
    Grid h (numbers (40));
    h.grid.selectRow (30);
    h.grid.requestScrollPosition (9);
    const int widths[] = { 60, 150, 20 };
    h.grid.setColumnWidths (widths, 3);
    EXPECT_EQ (h.grid.columnWidths, (juce::Array<int> { 60, 150, 20 }));
    EXPECT_EQ (h.grid.selectedRow, -1);
    EXPECT_EQ (h.grid.topRow, 0);
    EXPECT_EQ (h.grid.scrollPosition, 0);
}

namespace wyngrid_test
{
/** Answers for the user and keeps what each menu offered. */
struct RecordingShower : PopupMenuShower
{
    int answer = 0;
    std::vector<std::vector<std::pair<int, juce::String>>> shown;

    int showAndWait (juce::PopupMenu& menu, juce::LookAndFeel&) override
    {
        auto& items = shown.emplace_back();
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.push_back ({ it.getItem().itemID, it.getItem().text });
        return answer;
    }
};
} // namespace wyngrid_test
using namespace wyngrid_test;

TEST (WynGrid, CategoryMenusOfferTheNamesAndReturnTheChosenNumber)
{
    RecordingShower shower;
    shower.answer = 7;
    EXPECT_EQ (WynGrid::showCategoryMenu (shower), 7);
    ASSERT_EQ (shower.shown.size(), 1u);
    ASSERT_EQ (shower.shown[0].size(), 20u);
    // Item ids are the category numbers themselves, 1 to 20, so the chosen id can be returned
    // without a lookup; index n - 1 holds id n.
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ (shower.shown[0][(size_t) n - 1], std::make_pair (n, programCategoryName (n)));
    EXPECT_EQ (shower.shown[0][0].second, "PIANO");
    EXPECT_EQ (shower.shown[0][19].second, "20");

    shower.answer = 0;
    // -999 means that nothing was chosen. A menu closed without a choice answers 0, and an id
    // beyond the 20 items is treated the same way.
    EXPECT_EQ (WynGrid::showCategoryMenu (shower), -999);
    shower.answer = 21; // an id the menu does not hold
    EXPECT_EQ (WynGrid::showCategoryMenu (shower), -999);

    shower.shown.clear();
    shower.answer = 3;
    EXPECT_EQ (WynGrid::showSubCategoryMenu (4, shower), 3);
    ASSERT_EQ (shower.shown.size(), 1u);
    EXPECT_EQ (shower.shown[0], (std::vector<std::pair<int, juce::String>> { { 1, "B3" }, { 2, "Farsifa" }, { 3, "Vox" }, { 4, "Pipe" } }));
    shower.answer = 0;
    EXPECT_EQ (WynGrid::showSubCategoryMenu (4, shower), -999);

    // A category without sub-categories shows no menu at all.
    shower.shown.clear();
    shower.answer = 1;
    // An answer of 1 would be a usable choice if a menu were shown, so -999 comes from there being
    // no menu, for category 6 and for -1 alike.
    EXPECT_EQ (WynGrid::showSubCategoryMenu (6, shower), -999);
    EXPECT_EQ (WynGrid::showSubCategoryMenu (-1, shower), -999);
    EXPECT_TRUE (shower.shown.empty());
}
