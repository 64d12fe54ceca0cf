/*
 * Drives a program grid with synthetic mouse events and checks what it queues, tells its listeners
 * and paints. The tests that click or paint first run setUp for the layout, colours, bounds and
 * channel. A press is read back as a packed event from takePendingEvents, while a double click
 * goes straight to the PrGridListener objects. Icons are checked twice: as rectangles, and as
 * pixels compared with a plain WynGrid showing the same rows.
 */
#include "ControlProbes.h"
#include "ListTestBanks.h"
#include "SyntheticMouse.h"
#include "kit/ControlEvent.h"
#include "kit/WynGrid_Prg.h"

#include <gtest/gtest.h>

#include <vector>

namespace wyngrid_prg_test
{
// Several instances write to one shared log, so the order of its entries is the order of the
// calls; tag tells them apart. The log pointer has to be set before the grid can call, as it is
// used without a null check.
struct Calls : PrGridListener
{
    std::vector<std::tuple<int, WynGrid_Prg*, int, int>>* log = nullptr;
    int tag = 0;
    void programGridEvent (WynGrid_Prg* source, int code, int number) override { log->push_back ({ tag, source, code, number }); }
};

void setUp (WynGrid_Prg& grid, int channel)
{
    grid.setDefaultLayout();
    const int widths[] = { 50, 180 };
    grid.setColumnWidths (widths, 2);
    grid.setDefaultColours();
    grid.setDefaultBounds();
    grid.setEventChannel (channel);
}

} // namespace wyngrid_prg_test
using namespace wyngrid_prg_test;

// The first listener is added twice, yet each double click calls it once and after the second. A
// repeated add therefore neither duplicates an entry nor moves it to the end.
TEST (WynGrid_Prg, DoubleClickCallsTheListenersLastAddedFirstWithTheSelectedNumber)
{
    WynGrid_Prg grid (factoryProgramBank());
    setUp (grid, 5);
    grid.setIdList ({ 1, 4097, 12 });
    std::vector<std::tuple<int, WynGrid_Prg*, int, int>> log;
    Calls first, second;
    first.log = second.log = &log;
    first.tag = 1;
    second.tag = 2;
    grid.addListener (&first);
    grid.addListener (&second);
    grid.addListener (&first);

    // No row selected yet: the number selected last, 1 at construction.
    grid.mouseDoubleClick (syntheticMouseEvent (grid, { 100, 10 }));
    // Row 1 holds the second id of the list, 4097, which is the number the next double click must
    // report.
    grid.selectRow (1);
    // Empties the queue, so that the last check sees only what the double click after it leaves
    // there.
    grid.takePendingEvents();
    grid.mouseDoubleClick (syntheticMouseEvent (grid, { 100, 10 }));
    EXPECT_EQ (log, (std::vector<std::tuple<int, WynGrid_Prg*, int, int>> {
                        { 2, &grid, 15, 1 }, { 1, &grid, 15, 1 }, { 2, &grid, 15, 4097 }, { 1, &grid, 15, 4097 } }));
    EXPECT_TRUE (grid.pending.isEmpty());
}

// The grid is a raw pointer because the closer deletes it during the call; an owning pointer here
// would delete it again. The closer was added last and so runs first. The empty log shows that the
// walk over the listeners stops once the grid is gone, before it reaches the earlier one.
TEST (WynGrid_Prg, AListenerMayDeleteTheGridItWasCalledFrom)
{
    auto* grid = new WynGrid_Prg (factoryProgramBank());
    setUp (*grid, 0);
    struct Closer : PrGridListener
    {
        void programGridEvent (WynGrid_Prg* source, int, int) override { delete source; }
    } closer;
    std::vector<std::tuple<int, WynGrid_Prg*, int, int>> log;
    Calls earlier;
    earlier.log = &log;
    grid->addListener (&earlier);
    grid->addListener (&closer);
    grid->mouseDoubleClick (syntheticMouseEvent (*grid, { 100, 10 }));
    EXPECT_TRUE (log.empty());
}

TEST (WynGrid_Prg, EventsReadB0PlusTheChannelInBits16To31)
{
    for (int channel : { 0, 9, 15 })
    {
        WynGrid_Prg grid (factoryProgramBank());
        setUp (grid, channel);
        grid.setFilter (0, 4);
        // Rows are 34 pixels high, so y = 3 * 34 + 10 = 112 falls in row 3, and the event must
        // carry the id at index 3.
        grid.mouseDown (syntheticMouseEvent (grid, { 100, 3 * 34 + 10 }));
        const auto events = grid.takePendingEvents();
        ASSERT_EQ (events.size(), 1);
        const auto e = events[0];
        // Channel 9, for example, must read 0xB9 here. The cast to unsigned comes before the
        // shift, so no sign bits are drawn in.
        EXPECT_EQ (((juce::uint64) e >> 16) & 0xFFFF, 0xB0u + (unsigned) channel);
        EXPECT_EQ (ControlEvents::kindOf (e), 7);
        EXPECT_EQ (ControlEvents::idOf (e), 11);
        EXPECT_EQ (ControlEvents::valueOf (e), grid.ids[3]);
    }
}

TEST (WynGrid_Prg, HomeRectangleAndInset)
{
    WynGrid_Prg grid (factoryProgramBank());
    grid.setDefaultBounds();
    EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> (0, 0, 310, 544));
    grid.moveToInset();
    EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> (40, 24, 310, 544));
    // The second call must change nothing: the inset is a fixed place and is not added to the
    // current position.
    grid.moveToInset();
    EXPECT_EQ (grid.getBounds(), juce::Rectangle<int> (40, 24, 310, 544));
}

// Cells lie 50 pixels apart across and 25 down, and the icon takes 49 by 24 of that. The pair 8/2
// maps to column 14, row 1, hence x = 14 * 50 = 700 and y = 25.
TEST (WynGrid_Prg, IconSourceIsTheCellOfTheCategoryPair)
{
    struct Row { int category, subCategory; juce::Rectangle<int> source; };
    const Row rows[] = {
        { 0, 0, { 0, 0, 49, 24 } },     { 1, 3, { 50, 50, 49, 24 } },   { 4, 4, { 200, 75, 49, 24 } },
        { 5, 2, { 300, 0, 49, 24 } },   { 8, 2, { 700, 25, 49, 24 } },  { 10, 7, { 1000, 0, 49, 24 } },
        { 11, 0, { 550, 0, 49, 24 } },  { 21, 3, { 1050, 75, 49, 24 } }, { 12, 9, { 600, 225, 49, 24 } },
    };
    for (const auto& r : rows)
        EXPECT_EQ (WynGrid_Prg::iconSource (r.category, r.subCategory), r.source) << r.category << "/" << r.subCategory;

    WynGrid_Prg grid (factoryProgramBank());
    setUp (grid, 0);
    // The argument is the top of a row in pixels: row 2 starts at 2 * 34 = 68, and the icon sits 7
    // pixels lower, at 75.
    EXPECT_EQ (grid.iconDestination (68), juce::Rectangle<int> (60, 75, 49, 24));
}

TEST (WynGrid_Prg, RowsShowTheIconOfTheirPairAndNoneOutsideTheSheet)
{
    // Programs with blank names: a pair inside the sheet, another, one outside it.
    const auto bank = programBankOf ({ { 1, "", 1, 0 }, { 2, "", 9, 2 }, { 3, "", 21, 3 }, { 4, "", 1, 0 } });
    WynGrid_Prg grid (*bank);
    setUp (grid, 0);
    grid.setIdList ({ 1, 2, 3, 4 });
    const auto image = paintedImage (grid);
    auto iconArea = [&grid] (int row) { return grid.iconDestination (row * 34); };
    // The same rows without icons: the plain grid with the name where the program grid has it.
    WynGrid plain (*bank);
    plain.setDefaultLayout();
    const int widths[] = { 50, 180 };
    plain.setColumnWidths (widths, 2);
    plain.setDefaultColours();
    // The same size as the program grid's home rectangle, so that one icon area addresses the same
    // pixels in both images.
    plain.setHomeBounds (0, 310, 544);
    plain.nameIndent = 66;
    plain.setIdList ({ 1, 2, 3, 4 });
    const auto withoutIcons = paintedImage (plain);
    // Collects the pixels line by line, so two crops of one area are equal only when every pixel
    // matches.
    auto cropOf = [] (const juce::Image& from, juce::Rectangle<int> area) {
        std::vector<juce::uint32> pixels;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                pixels.push_back (from.getPixelAt (x, y).getARGB());
        return pixels;
    };
    // Row 2 has the pair 21/3, whose column 21 lies past the sheet's last column, 20. Its area
    // must look as if no icon had been drawn, while rows 0 and 1 must differ from the plain grid.
    EXPECT_EQ (cropOf (image, iconArea (2)), cropOf (withoutIcons, iconArea (2)));
    EXPECT_NE (cropOf (image, iconArea (0)), cropOf (withoutIcons, iconArea (0)));
    EXPECT_NE (cropOf (image, iconArea (1)), cropOf (withoutIcons, iconArea (1)));
}
