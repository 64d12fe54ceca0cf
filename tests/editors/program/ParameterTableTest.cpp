// The virtual parameter table window and its grid: the press rules, the cell texts, the
// scrolling, and an edit of a row's controller and entry value through the simulated
// instrument, with the channel's controller lists following a new assignment.
#include "editors/program/VinfoPclass.h"
#include "editors/program/vptGrid.h"

#include "kit/KitPaintCache.h"
#include "kit/SentBursts.h"
#include "kit/SyntheticMouse.h"
#include "kit/i_Control.h"
#include "link/MidiCntrState.h"
#include "editors/program/ParameterTableFixture.h"
#include "model/ProgramLayout.h"
#include "support/FullTableProgram.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
int rowByteOf (const juce::MemoryBlock& program, int row, int byte)
{
    const ProgramLayout p (program);
    return p.unsignedByteAt (p.vptRowBytePosition (row, byte, 20));
}

juce::Array<juce::int64> pressGrid (vptGrid& grid, int x, int y, bool right = false)
{
    grid.clearEvents();
    grid.mouseDown (mouseAt (grid, (float) x, (float) y, right));
    return grid.takeEvents();
}

std::vector<int> listed (const MidiCntrState& state, int list)
{
    std::vector<int> out;
    const auto& t = state.channelCcTables;
    for (int i = 0; i < t.getCount (list, tableChannel); ++i)
        out.push_back (list == 1 ? t.getTable1Entry (tableChannel, i)
                       : list == 2 ? t.getTable2Entry (tableChannel, i)
                       : list == 3 ? t.getTable3Entry (tableChannel, i)
                                   : t.getTable4Entry (tableChannel, i));
    return out;
}

int controllerValue (MidiCntrState& state, int controller)
{
    return state.controlMap.getValue (ControlMap::controllerRow (tableChannel, controller));
}

/** The table program's window shown at the hub's page size. */
struct ShownTable
{
    ShownTable() { window.showForChannel (tableChannel, 0, 0, 992, 704); }
    MidiCntrState state;
    // The program is in the edit buffer before the window is made.
    bool loaded = (loadTableProgram (state, tableProgram()), true);
    VinfoPclass window { state };
};
} // namespace

TEST (ParameterTableGrid, APressSelectsByTheStrictColumnSpansAndPostsOnlyForCellsThatEdit)
{
    MidiCntrState state;
    loadTableProgram (state, tableProgram());
    const juce::Array<juce::int64> none, chosen { vptGrid::cellChosen }, right { vptGrid::rightPressed },
        chosenAndRight { vptGrid::cellChosen, vptGrid::rightPressed };
    struct Press
    {
        int x, y;
        bool rightButton;
        int row, column;
        juce::Array<juce::int64> events;
    };
    const Press presses[] = {
        { 50, 10, false, 0, 1, chosen },                  // a name below the entry count
        { 50, 36 * 2 + 10, false, 2, 1, none },           // a name at the entry count: nothing to edit
        { 700, 36 * 2 + 10, false, 2, 4, chosen },        // the controller
        { 706, 36 + 10, false, 1, 5, chosen },            // the entry value
        { 705, 10, false, 0, 0, none },                   // on the boundary: no column's span
        { 770, 10, false, 0, 0, none },                   // right of the last column with a width
        { 100, 10, false, 0, 1, chosen },
        { 400, 10, false, 0, 2, none },                   // the sub-system is not edited
        { 500, 10, false, 0, 3, none },
        { 700, 36 * 6 + 10, false, 6, 4, none },          // at the row count
        { 700, 36 * 14 + 35, false, 14, 4, none },        // the last visible line
        { 0, 10, false, -1, 0, none },                    // x 0 selects nothing
        { 775, 10, false, -1, 0, none },                  // nor the total width
        { 700, 10, true, 0, 4, chosenAndRight },          // the right button adds 91
        { 770, 10, true, 0, 0, right },
        { 0, 10, true, -1, 0, right },
    };
    for (const auto& p : presses)
    {
        SCOPED_TRACE (juce::String (p.x) + ", " + juce::String (p.y) + (p.rightButton ? " right" : ""));
        vptGrid grid (state);
        grid.setBounds (84, 56, 774, 540);
        grid.setChannel (tableChannel);
        EXPECT_EQ (pressGrid (grid, p.x, p.y, p.rightButton), p.events);
        EXPECT_EQ (grid.getSelectedRow(), p.row);
        EXPECT_EQ (grid.getSelectedColumn(), p.column);
    }

    // A program without rows selects rows but has nothing to edit.
    loadTableProgram (state, ProgramBuilder (1).addEntry (10, 0, "Cutoff").block());
    vptGrid empty (state);
    empty.setBounds (0, 0, 774, 540);
    empty.setChannel (tableChannel);
    for (int x : { 50, 700, 720 })
        EXPECT_TRUE (pressGrid (empty, x, 10).isEmpty()) << x;
    EXPECT_EQ (empty.getSelectedRow(), 0);
    EXPECT_EQ (empty.getCellText (0, 0), "");
}

TEST (ParameterTableGrid, CellsShowTheRowsOfTheChannelsProgramAndItsChains)
{
    MidiCntrState state;
    loadTableProgram (state, tableProgram());
    vptGrid grid (state);
    grid.setChannel (tableChannel);
    struct Cell
    {
        int row, column;
        const char* text;
    };
    const Cell cells[] = {
        // Id 10 is named by the program and by the AUX 1 chain: the program's name is shown.
        { 0, 0, "10" }, { 0, 1, "Cutoff" }, { 0, 2, "Synth" }, { 0, 3, "KNOB 1" }, { 0, 4, "# 14" }, { 0, 5, "64" },
        { 1, 1, "Resonance" }, { 1, 2, "Prg Insert" }, { 1, 3, "KNOB 2" }, { 1, 5, "---" },
        { 2, 0, "40" }, { 2, 1, "Reverb Time" }, { 2, 2, "Aux 1" }, { 2, 3, "KNOB 3" }, { 2, 5, "33" },
        { 3, 2, "Global" }, { 3, 3, "SW.PEDAL 1a" }, { 3, 4, "# 127" }, { 3, 5, "0" },
        { 4, 2, "Layer Insert 1" }, { 4, 3, "CONTROLLER #5" },
        { 5, 1, "" }, { 5, 2, "Layer Insert 8" }, { 5, 3, "NONE" }, { 5, 4, "# -1" },
        { 0, 6, "" }, { 6, 0, "" }, { 6, 4, "" }, { 38, 1, "" }, { -1, 0, "" },
    };
    for (const auto& c : cells)
        EXPECT_EQ (grid.getCellText (c.row, c.column), juce::String (c.text)) << "row " << c.row << " column " << c.column;
}

TEST (ParameterTableGrid, ScrollingStopsAtTheFirstAndTheLastFullPage)
{
    ShownTable table;
    auto& window = table.window;
    auto& grid = *window.grid;
    ASSERT_EQ (grid.getVisibleRows(), 15);
    ASSERT_EQ (grid.getLastFirstRow(), 24);

    juce::MouseWheelDetails wheel {};
    const auto turn = [&] (float delta, int notches) {
        wheel.deltaY = delta;
        for (int i = 0; i < notches; ++i)
            grid.mouseWheelMove (mouseAt (grid, 10, 10), wheel);
    };
    turn (-1.0f, 5);
    EXPECT_EQ (grid.getFirstRow(), 5);
    turn (-1.0f, 40);
    EXPECT_EQ (grid.getFirstRow(), 24);
    turn (1.0f, 40);
    EXPECT_EQ (grid.getFirstRow(), 0);

    grid.mouseDown (mouseAt (grid, 50, 10));
    for (int i = 0; i < 40; ++i)
        grid.mouseDrag (mouseAt (grid, 50, 600));
    EXPECT_EQ (grid.getFirstRow(), 24);
    pressGrid (grid, 700, 36 * 14 + 10);
    EXPECT_EQ (grid.getSelectedRow(), 38) << "the row counts from the first visible row";
    for (int i = 0; i < 40; ++i)
        grid.mouseDrag (mouseAt (grid, 50, -5));
    EXPECT_EQ (grid.getFirstRow(), 0);
    // A drag that began outside the columns scrolls nothing.
    grid.mouseDown (mouseAt (grid, 0, 10));
    grid.mouseDrag (mouseAt (grid, 0, 600));
    EXPECT_EQ (grid.getFirstRow(), 0);

    // The scroller: 43 pixels of track before the rows, a span of 36 x 15 - 43 = 497.
    struct Mapping
    {
        int position, firstRow;
    };
    for (const auto& m : { Mapping { 0, 0 }, Mapping { 43, 0 }, Mapping { 43 + 21, 1 }, Mapping { 43 + 248, 11 },
                           Mapping { 43 + 249, 12 }, Mapping { 43 + 497, 24 }, Mapping { 600, 24 } })
        EXPECT_EQ (vptGrid::firstRowForScroller (m.position, 15), m.firstRow) << m.position;
    EXPECT_EQ (vptGrid::firstRowForScroller (600, 1), 0) << "a grid too low for a span shows the first row";

    window.scroller->setPosition (600);
    runMessageLoopUntil ([&] { return grid.getFirstRow() == 24; }, 2000);
    EXPECT_EQ (grid.getFirstRow(), 24);
    window.scroller->setPosition (0);
    runMessageLoopUntil ([&] { return grid.getFirstRow() == 0; }, 2000);
    EXPECT_EQ (grid.getFirstRow(), 0);
}

namespace
{
juce::Image paintOfWindow (VinfoPclass& window, const juce::RectangleList<int>& clip = {}, juce::Image onto = {})
{
    if (! onto.isValid())
        onto = juce::Image (juce::Image::ARGB, window.getWidth(), window.getHeight(), true);
    juce::Graphics g (onto);
    if (! clip.isEmpty())
        g.reduceClipRegion (clip);
    window.paintEntireComponent (g, true);
    return onto;
}

void turnWheel (vptGrid& grid, float delta)
{
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = delta;
    grid.mouseWheelMove (mouseAt (grid, 10, 10), wheel);
}

/** The window painted whole from scratch, none of its pictures used. */
juce::Image paintFromScratch (VinfoPclass& window)
{
    kitPaintCachesEnabled() = false;
    auto image = paintOfWindow (window);
    kitPaintCachesEnabled() = true;
    return image;
}

/** Pixels that differ by more than a step of rounding in any channel. */
int differingPixels (const juce::Image& a, const juce::Image& b)
{
    int n = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto ca = a.getPixelAt (x, y), cb = b.getPixelAt (x, y);
            const int step = juce::jmax (std::abs (ca.getRed() - cb.getRed()), std::abs (ca.getGreen() - cb.getGreen()),
                                         std::abs (ca.getBlue() - cb.getBlue()));
            n += step > 2 ? 1 : 0;
        }
    return n;
}
} // namespace

// What a step or a press repaints: only the boxes whose texts change and the lines whose
// selection changes, and that is enough: the picture repainted there alone is the picture
// painted whole from scratch.
TEST (ParameterTableGrid, AStepRepaintsOnlyWhatItChangesAndThatIsEnough)
{
    ShownTable table;
    auto& window = table.window;
    auto& grid = *window.grid;
    ASSERT_EQ (grid.getVisibleRows(), 15);

    EXPECT_TRUE (grid.areaChangedSince (0, -1).isEmpty()) << "nothing changed, nothing to repaint";

    struct Step
    {
        const char* what;
        std::function<void()> act;
        juce::Rectangle<int> within; // grid coordinates
    };
    const Step steps[] = {
        // Six rows: a step down changes lines 0-5 (line 5 goes blank), never the blank ones below.
        { "wheel down", [&] { turnWheel (grid, -0.5f); }, { 0, 0, 774, 36 * 6 } },
        { "wheel up", [&] { turnWheel (grid, 0.5f); }, { 0, 0, 774, 36 * 6 } },
        // The selected row's fill reaches two pixels into the line below.
        { "press on line 2", [&] { grid.mouseDown (mouseAt (grid, 100, 36 * 2 + 10)); }, { 0, 72, 774, 38 } },
        { "press on line 4", [&] { grid.mouseDown (mouseAt (grid, 100, 36 * 4 + 10)); }, { 0, 72, 774, 36 * 2 + 38 } },
    };
    auto shown = paintOfWindow (window);
    for (const auto& step : steps)
    {
        const int first = grid.getFirstRow(), selected = grid.getSelectedRow();
        step.act();
        const auto area = grid.areaChangedSince (first, selected);
        EXPECT_FALSE (area.isEmpty()) << step.what;
        EXPECT_TRUE (step.within.contains (area.getBounds())) << step.what << ": " << area.getBounds().toString();

        juce::RectangleList<int> inWindow;
        for (const auto& r : area)
            inWindow.add (window.getLocalArea (&grid, r));
        shown = paintOfWindow (window, inWindow, shown);
        EXPECT_EQ (differingPixels (shown, paintFromScratch (window)), 0) << step.what << ": the repainted area missed a change";
    }
}

// A table of 39 rows, where every step of a scroll changes every line: the grid's picture
// keeps the texts it laid out and moves them with the lines, so each of these steps, painted
// where it repaints over what was shown, must still look as the paint from scratch.
TEST (ParameterTableGrid, ScrollsOfAFullTableLookAsThePaintFromScratch)
{
    MidiCntrState state;
    state.model.programEdit[tableChannel]->setProgramData (fullTableProgram (state));
    state.model.programEdit[tableChannel]->loadVirtualParameters();
    VinfoPclass window (state);
    window.showForChannel (tableChannel, 0, 0, 992, 704);
    auto& grid = *window.grid;
    ASSERT_EQ (grid.getVisibleRows(), 15);

    const auto scrollerTo = [&] (int position, int firstRow) {
        window.scroller->setPosition (position);
        runMessageLoopUntil ([&] { return grid.getFirstRow() == firstRow; }, 2000);
    };
    struct Step
    {
        const char* what;
        std::function<void()> act;
        int firstRow, selectedRow;
    };
    const Step steps[] = {
        { "one row down", [&] { turnWheel (grid, -0.5f); }, 1, -1 },
        { "three rows down at once", [&] { for (int i = 0; i < 3; ++i) turnWheel (grid, -0.5f); }, 4, -1 },
        { "a row chosen", [&] { grid.mouseDown (mouseAt (grid, 100, 36 * 3 + 10)); }, 4, 7 },
        { "the chosen row moves up", [&] { turnWheel (grid, -0.5f); }, 5, 7 },
        { "another row chosen", [&] { grid.mouseDown (mouseAt (grid, 100, 36 * 14 + 10)); }, 5, 19 },
        { "the chosen row moves down", [&] { for (int i = 0; i < 2; ++i) turnWheel (grid, 0.5f); }, 3, 19 },
        { "the chosen row out of view", [&] { for (int i = 0; i < 3; ++i) turnWheel (grid, 0.5f); }, 0, 19 },
        { "and back into view", [&] { for (int i = 0; i < 7; ++i) turnWheel (grid, -0.5f); }, 7, 19 },
        { "to the end, further than a page", [&] { scrollerTo (600, 24); }, 24, 19 },
        { "a row up from the end", [&] { turnWheel (grid, 0.5f); }, 23, 19 },
        { "to the top", [&] { scrollerTo (0, 0); }, 0, 19 },
    };
    auto shown = paintOfWindow (window);
    for (const auto& step : steps)
    {
        const int first = grid.getFirstRow(), selected = grid.getSelectedRow();
        step.act();
        ASSERT_EQ (grid.getFirstRow(), step.firstRow) << step.what;
        ASSERT_EQ (grid.getSelectedRow(), step.selectedRow) << step.what;
        juce::RectangleList<int> inWindow;
        for (const auto& r : grid.areaChangedSince (first, selected))
            inWindow.add (window.getLocalArea (&grid, r));
        shown = paintOfWindow (window, inWindow, shown);
        EXPECT_EQ (differingPixels (shown, paintFromScratch (window)), 0) << step.what;
    }

    // A text changed in place, under the lines the picture keeps: the window repaints the grid.
    auto& buffer = *state.model.programEdit[tableChannel];
    buffer.setVptRowByte3 (2, 99);
    buffer.rereadProgramVirtualParameters();
    shown = paintOfWindow (window, juce::RectangleList<int> (grid.getBounds()), shown);
    EXPECT_EQ (differingPixels (shown, paintFromScratch (window)), 0) << "a controller stored";
}

// A grid painted on its own, with no page image under it, keeps a picture with transparent
// pixels, and it must look as the grid painted from scratch over the same ground.
TEST (ParameterTableGrid, AGridWithNoPageUnderItLooksAsThePaintFromScratch)
{
    MidiCntrState state;
    state.model.programEdit[tableChannel]->setProgramData (fullTableProgram (state));
    state.model.programEdit[tableChannel]->loadVirtualParameters();
    vptGrid grid (state);
    grid.setChannel (tableChannel);
    grid.setBounds (0, 0, 774, 540);
    const auto paintOnGround = [&] {
        juce::Image image (juce::Image::RGB, 774, 540, false);
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff406080));
        grid.paintEntireComponent (g, true);
        return image;
    };
    paintOnGround();
    grid.mouseDown (mouseAt (grid, 100, 36 * 2 + 10));
    for (int i = 0; i < 2; ++i)
        turnWheel (grid, -0.5f);
    const auto cached = paintOnGround();
    kitPaintCachesEnabled() = false;
    const auto plain = paintOnGround();
    kitPaintCachesEnabled() = true;
    EXPECT_EQ (differingPixels (cached, plain), 0);
}

TEST (ParameterTableWindow, StandsAtItsPlacesAndClosesWithTheChannelsProgram)
{
    MidiCntrState state;
    VinfoPclass window (state);
    EXPECT_FALSE (window.isVisible());
    state.controlMap.setValue (16 * tableChannel + 11, 300);
    window.showForChannel (tableChannel, 16, 64, 992, 704);
    EXPECT_TRUE (window.isOpen());
    EXPECT_TRUE (window.isVisible());
    EXPECT_TRUE (window.isAlwaysOnTop());
    EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (16, 64, 992, 704)) << "the whole page area, not a centred panel";
    EXPECT_EQ (window.grid->getBounds(), juce::Rectangle<int> (84, 56, 774, 540));
    EXPECT_EQ (window.grid->getChannel(), tableChannel);
    EXPECT_EQ (window.scroller->getBounds(), juce::Rectangle<int> (890, 56, 50, 540));
    EXPECT_EQ (window.scroller->maximum, 600);
    EXPECT_EQ (window.scroller->mode, (int) LscrollClass::dragSurface);
    EXPECT_FALSE (window.valueBox->isVisible());
    EXPECT_EQ (window.valueBox->getBounds(), juce::Rectangle<int> (0, 0, 86, 40));
    const struct
    {
        const char* text;
        int id, x;
        bool shown;
    } buttons[] = { { "EDIT", 968, 685, false }, { "WRITE", 969, 780, false }, { "CLOSE", 1111, 875, true } };
    ASSERT_EQ (window.buttons.size(), 3);
    for (int i = 0; i < 3; ++i)
    {
        auto& b = *window.buttons[i];
        EXPECT_EQ (b.text, buttons[i].text);
        EXPECT_EQ (b.buttonId, buttons[i].id);
        EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (buttons[i].x, 620, 80, 32));
        EXPECT_EQ (b.isVisible(), buttons[i].shown) << b.text;
        EXPECT_TRUE (b.showsToggleLamp());
    }

    window.buttons[2]->notifyButtonListeners();
    ASSERT_EQ (window.pending.size(), 1);
    EXPECT_EQ (ControlEvents::kindOf (window.pending[0]), 13);
    EXPECT_EQ ((juce::uint32) window.pending[0], 0x00B4012Cu);
    EXPECT_EQ (ControlEvents::idOf (window.pending[0]), 0);

    window.hideWindow();
    EXPECT_FALSE (window.isOpen());
    EXPECT_FALSE (window.isVisible());
    EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
    EXPECT_EQ (window.getSavedBounds(), juce::Rectangle<int> (16, 64, 992, 704));
}

// The user's road: a cell, the chooser over the window's box, a pick; what the instrument
// receives and keeps, what the buffer holds and what the cell shows.
TEST (ParameterTableWindow, AControllerAndAnEntryValueAreSentStoredAndShown)
{
    SimulatorLink link;
    auto& state = *link.state;
    loadTableProgram (state, tableProgram(), link.sim.get());
    // Knobs the user has moved since the program was loaded.
    state.controlMap.setValue (ControlMap::controllerRow (tableChannel, 14), 99);
    state.controlMap.setValue (ControlMap::controllerRow (tableChannel, 17), 98);
    state.controlMap.setValue (ControlMap::controllerRow (tableChannel, 20), 7);
    ASSERT_EQ (listed (state, 3), std::vector<int> { 18 });

    VinfoPclass window (state);
    window.showForChannel (tableChannel, 0, 0, 992, 704);
    i_Control chooser (&state);
    auto& grid = *window.grid;
    const auto pick = [&] (int x, int y, int expectedStart, int value) {
        window.pending.clear();
        grid.mouseDown (mouseAt (grid, (float) x, (float) y));
        window.changeListenerCallback (&grid);
        EXPECT_TRUE (grid.getEvents().isEmpty()) << "the window empties the grid's list";
        ASSERT_TRUE (runMessageLoopUntil ([&] { return ! window.pending.isEmpty(); }, 5000));
        ASSERT_EQ (window.pending.size(), 1);
        EXPECT_EQ (ControlEvents::kindOf (window.pending[0]), 19);
        chooser.showForBox (992, 704, window.valueBox.get());
        EXPECT_EQ (window.valueBox->getValue(), expectedStart) << "the chooser opens at the range minimum";
        // Whatever went before, the last marker included, is out of the way of the pick's burst.
        link.sim->clearReceived();
        link.receivedUpToMarker();
        link.sim->clearReceived();
        chooser.pickValue (value);
        ASSERT_TRUE (runMessageLoopUntil ([&] { return window.valueBox->pending.isEmpty(); }, 5000));
    };

    pick (700, 36 * 2 + 10, 1, 20);
    EXPECT_EQ (burstsOf (link.receivedUpToMarker()), (std::vector<SentBurst> { { tableChannel, { 1, 0, 9, 2, 2 }, 20 } }));
    EXPECT_EQ (state.model.programEdit[tableChannel]->getVptRowByte3 (2), 20);
    EXPECT_EQ (rowByteOf (link.sim->getProgramEditBuffers().getProgram (tableChannel), 2, 3), 20);
    EXPECT_EQ (grid.getCellText (2, 4), "# 20");
    EXPECT_EQ (grid.getCellText (2, 3), "CONTROLLER #20");
    EXPECT_EQ (grid.getCellText (2, 1), "Reverb Time") << "the chains' names stay";
    // The lists follow the new assignment; the old controller's label is gone.
    EXPECT_EQ (listed (state, 3), std::vector<int> { 20 });
    EXPECT_EQ (state.controlMap.getLabel (ControlMap::controllerRow (tableChannel, 18)), "");
    EXPECT_EQ (state.controlMap.getLabel (ControlMap::controllerRow (tableChannel, 20)), "Reverb Time");
    EXPECT_EQ (state.getRowName (ControlMap::controllerRow (tableChannel, 20)), "Reverb Time");
    EXPECT_EQ (controllerValue (state, 14), 99) << "a knob no one moved stays where it is";
    EXPECT_EQ (controllerValue (state, 17), 98);
    EXPECT_EQ (controllerValue (state, 20), 33) << "the newly assigned controller takes the row's entry value";

    pick (720, 36 + 10, -1, -1);
    EXPECT_EQ (burstsOf (link.receivedUpToMarker()), (std::vector<SentBurst> { { tableChannel, { 1, 0, 9, 1, 1 }, -1 } }));
    EXPECT_EQ (rowByteOf (state.model.programEdit[tableChannel]->getProgramData(), 1, 2), 0xFF);
    EXPECT_EQ (rowByteOf (link.sim->getProgramEditBuffers().getProgram (tableChannel), 1, 2), 0xFF);
    EXPECT_EQ (grid.getCellText (1, 5), "---");
    EXPECT_EQ (grid.getCellText (2, 1), "Reverb Time");
    EXPECT_EQ (controllerValue (state, 14), 99) << "an entry value rebuilds no lists";

    pick (720, 10, -1, 100);
    // The pick's burst reaches the instrument before its copy is read.
    link.settle();
    EXPECT_EQ (grid.getCellText (0, 5), "100");
    EXPECT_EQ (controllerValue (state, 14), 99);
    EXPECT_EQ (listed (state, 1), std::vector<int> { 14 });

    // The instrument's next answer carries both edits in its assignment part.
    const auto parts = SimProgramEditBuffers::editBufferParts (tableChannel, link.sim->getProgramEditBuffers().getProgram (tableChannel));
    const auto simCopy = link.sim->getProgramEditBuffers().getProgram (tableChannel);
    EXPECT_EQ (rowByteOf (simCopy, 0, 2), 100);
    EXPECT_EQ (rowByteOf (simCopy, 2, 3), 20);
    EXPECT_FALSE (parts.empty());
}

// A controller that already stands in a list keeps its value when another row takes it.
TEST (ParameterTableWindow, AControllerListedBeforeKeepsItsValue)
{
    MidiCntrState state;
    loadTableProgram (state, tableProgram());
    state.controlMap.setValue (ControlMap::controllerRow (tableChannel, 14), 99);
    state.model.programEdit[tableChannel]->setVptRowByte3 (2, 14);
    state.model.programEdit[tableChannel]->rereadProgramVirtualParameters();
    state.rebuildChannelCcTablesAfterAssignment (tableChannel, 14);
    EXPECT_EQ (controllerValue (state, 14), 99);
    EXPECT_EQ (listed (state, 1), std::vector<int> { 14 });
    EXPECT_TRUE (listed (state, 3).empty()) << "14 stands once, under the first row's list";
    EXPECT_EQ (state.model.programEdit[tableChannel]->getVirtualParameters().getParameterName (2), "Reverb Time");
}
