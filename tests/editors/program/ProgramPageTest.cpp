/*
 * Checks the program page's layout, value handling, delayed rebuilds, image rendering and traffic
 * with an instrument. Most tests fill the channel's controller lists or pick a bank program, call
 * showChannelProgram and then read the page's parallel arrays, where controls[i] shows the row in
 * controlRows[i]. Indices 0 to 6 are the mix controls; controllers start at 7, or at 25 on the
 * organ page after nine drawbars and nine switches. One rig drives the page directly, the other
 * adds a simulated instrument whose received messages and state are compared. Channels are
 * zero-based here, so index 2 is MIDI channel 3.
 */
#include "editors/program/PrgSelClass.h"

#include "kit/SyntheticMouse.h"
#include "link/PlugLTAudioProcessor.h"
#include "model/VirtualParameterTable.h"
#include "shell/MainComp.h"
#include "sim/SimulatedInstrument.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
using Controllers = std::vector<int>;

/** The channel's four controller lists replaced by the fixture's, each controller named
    "P<controller>" on its row. */
void setControllerLists (MidiCntrState& state, int channel, const std::array<Controllers, 4>& lists)
{
    // The lock is held over the rebuild and all additions, so another thread that takes stateLock
    // can't see the lists half filled.
    const juce::ScopedLock lock (state.stateLock);
    VirtualParameterTable none;
    // Rebuilding with an empty virtual parameter table comes first; done after the additions it
    // would act on the fixture's own entries.
    state.channelCcTables.rebuildChannel (channel, none, state.controlMap);
    // The row of controller 0 is the base handed to every addition, the same base from which the
    // layout test recovers controller numbers.
    const int rowBase = ControlMap::controllerRow (channel, 0);
    for (int list = 0; list < 4; ++list)
        for (int c : lists[(size_t) list])
        {
            const auto name = "P" + juce::String (c);
            auto& t = state.channelCcTables;
            switch (list)
            {
                case 0: t.addToList1 (c, channel, name, state.controlMap, rowBase, 0); break;
                case 1: t.addToList2 (c, channel, name, state.controlMap, rowBase, 0); break;
                case 2: t.addToList3 (c, channel, name, state.controlMap, rowBase, 0); break;
                default: t.addToList4 (c, channel, name, state.controlMap, rowBase, 0); break;
            }
        }
}

/** The first bank entry that is (or is not) in organ mode, with the category asked (or any
    other than `notCategory`). */
int findProgram (const MidiCntrState& state, bool organ, int notCategory = -1, int category = -1)
{
    const auto& bank = *state.model.programBank;
    // Unnamed entries are skipped, so a caller gets a program that has something to show. With
    // both defaults the category test lets through every category except -1; passing 0 as
    // notCategory asks for a program outside category 0, which keeps its page kind apart from the
    // 0 that an empty entry gives.
    for (int n = 0; n < 1000; ++n)
        if (bank.getName (n).isNotEmpty() && bank.isOrganMode (n) == organ && bank.getCategory (n) != notCategory
            && (category < 0 || bank.getCategory (n) == category))
            return n;
    // ADD_FAILURE marks the test as failed but doesn't stop it, so the caller carries on with
    // program 0 and later expectations may fail as a consequence.
    ADD_FAILURE() << "no such program in the factory bank";
    return 0;
}

/** 60 controllers that the organ page does not show as drawbars or switches. */
Controllers sixtyControllers()
{
    Controllers c;
    // The loop counts accepted controllers, not numbers tried, so skipped numbers push the last
    // one above 60. Controller 32 is the bank select LSB in MIDI and is left out as well.
    for (int n = 1; (int) c.size() < 60; ++n)
        if (n != 32 && ! PrgSelClass::isOrganPageController (n))
            c.push_back (n);
    return c;
}

// Owns a processor and a page on it without an instrument. The order of the members matters: state
// refers into processor and page is built from it, so processor must be constructed first and
// destroyed last. The destructor body runs before any member goes, which means the ports are
// closed while page and processor both still exist.
struct ProgramPageRig
{
    PlugLTAudioProcessor processor;
    MidiCntrState& state = processor.getState();
    PrgSelClass page { processor };

    ProgramPageRig (int channel = 2) { page.showAt (channel, 16, 126, 1100, 700); }
    ~ProgramPageRig() { state.saveStateAndClosePorts(); }

    WynCont& control (int i) { return *page.controls[i]; }
    int indexOfRow (int row) const
    {
        for (int i = 0; i < page.controlCount; ++i)
            if (page.controlRows[(size_t) i] == row)
                return i;
        return -1;
    }
};
} // namespace

// Pins the cell arithmetic with corner cases. Normal cells step 88 across and 90 down, eleven to a
// row: index 42 is row 3, column 9, so x is 20 + 9 * 88 = 812 and y is 230 + 3 * 90 = 500. Organ
// cells step 92 across; six stand at y 36, then rows of seven start at x 312 and step 86 down.
// Index 24 is the 18th after those six, so row 2, column 4, at 680, 588.
TEST (ProgramPage, FreeCellsWrapAfterElevenOnTheNormalPageAndSixThenSevenOnTheOrganPage)
{
    struct Case
    {
        bool organ;
        int index;
        juce::Rectangle<int> cell;
    };
    const Case cases[] = {
        { false, 0, { 20, 230, 74, 80 } },   { false, 1, { 108, 230, 74, 80 } }, { false, 10, { 900, 230, 74, 80 } },
        { false, 11, { 20, 320, 74, 80 } },  { false, 22, { 20, 410, 74, 80 } }, { false, 42, { 812, 500, 74, 80 } },
        { true, 0, { 372, 36, 74, 80 } },    { true, 5, { 832, 36, 74, 80 } },   { true, 6, { 312, 416, 74, 80 } },
        { true, 12, { 864, 416, 74, 80 } },  { true, 13, { 312, 502, 74, 80 } }, { true, 24, { 680, 588, 74, 80 } },
    };
    const auto normal = PrgSelClass::freeCells (false, 43), organ = PrgSelClass::freeCells (true, 25);
    for (const auto& c : cases)
    {
        const auto& cells = c.organ ? organ : normal;
        // The assertion stops the test before the subscript below could read past the end of a
        // list that came out too short.
        ASSERT_LT ((size_t) c.index, cells.size());
        EXPECT_EQ (cells[(size_t) c.index], c.cell) << (c.organ ? "organ " : "normal ") << c.index;
    }
    for (int k = 0; k < 9; ++k)
    {
        // Drawbars and their switches share the 66 pixel step, so each switch stays above its bar:
        // for k = 8 the bar starts at x 888 and the switch, 17 pixels wider, at 878.
        EXPECT_EQ (PrgSelClass::drawbarCell (k), juce::Rectangle<int> (360 + 66 * k, 212, 35, 178));
        EXPECT_EQ (PrgSelClass::organSwitchCell (k), juce::Rectangle<int> (350 + 66 * k, 130, 52, 34));
    }
    for (int c = 0; c < 128; ++c)
    {
        // 84 and 88 fall in the gaps between the switch ranges and therefore count as ordinary
        // controllers, like everything else not listed.
        const bool isSwitch = c == 29 || c == 64 || c == 66 || (c >= 80 && c <= 83) || (c >= 85 && c <= 87) || c == 89 || c == 90;
        EXPECT_EQ (PrgSelClass::controllerType (c), isSwitch ? 13 : 3) << c;
    }
}

// Both pages over fixture controller lists: the mix controls on their channel rows, the
// organ's drawbars and switches, then one control per listed controller in list order.
TEST (ProgramPage, BuildsTheControlsOfBothPagesFromTheControllerLists)
{
    ProgramPageRig rig;
    const int ch = 2;
    // The normal program is taken from outside category 0, because the page kind of a normal page
    // is its category.
    const int normal = findProgram (rig.state, false, 0), organ = findProgram (rig.state, true);
    struct Case
    {
        const char* what;
        int program;
        std::array<Controllers, 4> lists;
        int count;
        std::vector<std::pair<int, juce::Rectangle<int>>> expectedRowsAndCells; // from the first controller control
    };
    const auto row = [=] (int c) { return ControlMap::controllerRow (ch, c); };
    // The counts follow from the fixed part plus the free cells. Normal: 7 mix controls and 5
    // controllers make 12. Organ: 7 + 9 + 9 fixed controls and 4 controllers make 29, as 12
    // already has a drawbar and 80 a switch. With 60 controllers the surplus is dropped once the
    // cells run out, at 7 + 43 or 25 + 25, which is 50 both times.
    const Case cases[] = {
        { "normal, lists in order, a switch 50 high", normal, { { { 74, 71 }, { 64 }, { 3 }, { 12 } } }, 12,
          { { row (74), { 20, 230, 74, 80 } },
            { row (71), { 108, 230, 74, 80 } },
            { row (64), { 196, 230, 74, 50 } },
            { row (3), { 284, 230, 74, 80 } },
            { row (12), { 372, 230, 74, 80 } } } },
        { "organ, a drawbar's controller gets no knob", organ, { { { 74, 71 }, { 64 }, { 3 }, { 12, 80 } } }, 29,
          { { row (74), { 372, 36, 74, 80 } },
            { row (71), { 464, 36, 74, 80 } },
            { row (64), { 556, 36, 74, 50 } },
            { row (3), { 648, 36, 74, 80 } } } },
        { "normal, 60 controllers give 43", normal, { { sixtyControllers(), {}, {}, {} } }, 50, {} },
        { "organ, 60 controllers give 25", organ, { { {}, sixtyControllers(), {}, {} } }, 50, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The lists must be in place before the page is shown, since the page builds its controls
        // from them. One rig serves all cases, so each build also has to replace what the previous
        // case left behind.
        setControllerLists (rig.state, ch, c.lists);
        rig.page.showChannelProgram (ch, c.program);
        const bool isOrgan = rig.page.pageKind == PrgSelClass::organPageKind;
        EXPECT_EQ (rig.page.controlCount, c.count);
        const auto& mix = PrgSelClass::mixControls (isOrgan);
        for (int i = 0; i < 7; ++i)
        {
            EXPECT_EQ (rig.page.controlRows[(size_t) i], ControlMap::zoneRow (ch, mix[(size_t) i].slot));
            EXPECT_EQ (rig.control (i).getBounds(), mix[(size_t) i].bounds);
            // The range is compared with the control map instead of fixed numbers, so a changed
            // range there doesn't break this test.
            EXPECT_EQ (rig.control (i).getMinimum(), rig.state.controlMap.getMinValue (rig.page.controlRows[(size_t) i]));
            EXPECT_EQ (rig.control (i).getMaximum(), rig.state.controlMap.getMaxValue (rig.page.controlRows[(size_t) i]));
            EXPECT_TRUE (rig.control (i).isVisible());
        }
        EXPECT_EQ (rig.control (0).getLabel(), "Level");
        EXPECT_EQ (rig.control (1).getLabel(), "Pan");
        EXPECT_TRUE (rig.control (1).useSecondStrip);
        // Index of the first control made from the lists; the organ branch moves it past its 18
        // fixed controls.
        int first = 7;
        if (isOrgan)
        {
            EXPECT_EQ (rig.page.firstSwitchIndex, 16);
            const int drawbarControllers[] = { 12, 13, 22, 23, 24, 25, 26, 27, 28 };
            const int switchControllers[] = { 80, 81, 82, 83, 85, 86, 87, 89, 90 };
            for (int k = 0; k < 9; ++k)
            {
                auto& bar = rig.control (7 + k);
                // Nine drawbars take indices 7 to 15 and nine switches 16 to 24. Their controllers
                // aren't consecutive, so the two tables above fix which one belongs to which
                // position.
                EXPECT_EQ (rig.page.controlRows[(size_t) (7 + k)], row (drawbarControllers[k]));
                EXPECT_EQ (bar.getType(), WynCont::drawbar);
                EXPECT_EQ (bar.getBounds(), PrgSelClass::drawbarCell (k));
                EXPECT_TRUE (bar.drawbarImage.isValid());
                auto& sw = rig.control (16 + k);
                EXPECT_EQ (rig.page.controlRows[(size_t) (16 + k)], row (switchControllers[k]));
                EXPECT_EQ (sw.getType(), WynCont::latchButton);
                EXPECT_TRUE (sw.useSecondOnColour);
                EXPECT_EQ (sw.getBounds(), PrgSelClass::organSwitchCell (k));
            }
            EXPECT_EQ (rig.control (16).getLabel(), "Brake");
            EXPECT_EQ (rig.control (24).getLabel(), "Key Click");
            first = 25;
        }
        for (size_t k = 0; k < c.expectedRowsAndCells.size(); ++k)
        {
            const int i = first + (int) k;
            const int r = c.expectedRowsAndCells[k].first;
            EXPECT_EQ (rig.page.controlRows[(size_t) i], r) << i;
            EXPECT_EQ (rig.control (i).getBounds(), c.expectedRowsAndCells[k].second) << i;
            EXPECT_EQ (rig.control (i).getLabel(), rig.state.controlMap.getLabel (r));
            // Controller rows of a channel are consecutive, so subtracting the row of controller 0
            // gives the number back: row (64) - row (0) is 64, a switch.
            EXPECT_EQ (rig.control (i).getType(), PrgSelClass::controllerType (r - row (0)));
            EXPECT_EQ (rig.control (i).getMaximum(), 127);
        }
        // Controls beyond the count aren't in use and have to be hidden, or they would show over
        // the page with an old row.
        for (int i = c.count; i < PrgSelClass::numControls; ++i)
            EXPECT_FALSE (rig.control (i).isVisible()) << i;
        // Reporting starts at index 7, so drawbars and switches name themselves on hover too,
        // while the mix controls don't.
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ (rig.control (i).hoverReporting, i >= 7) << i;
    }
    EXPECT_EQ (rig.page.display->getPosition(), juce::Point<int> (10, 10));
    EXPECT_EQ (rig.page.display->getLine3(), "Ch. 3");
    EXPECT_EQ (rig.page.display->getLine4(), "TWX");
}

TEST (ProgramPage, AnEmptyBankEntryShowsNoNameAndTheNormalPage)
{
    ProgramPageRig rig;
    const int empty = 16000;
    // Guards the premise: if the bank held a name at this entry, the expectations below would test
    // something else.
    ASSERT_TRUE (rig.state.model.programBank->getName (empty).isEmpty());
    rig.page.showChannelProgram (2, empty);
    EXPECT_EQ (rig.page.display->getName(), "");
    EXPECT_EQ (rig.page.display->getLine2(), "-----------");
    EXPECT_EQ (rig.page.pageKind, 0);
    // This test sets no controller lists, so only the seven mix controls can be counted on; the
    // number of others depends on the state's own tables.
    EXPECT_EQ (rig.page.controlCount >= 7, true);
    EXPECT_EQ (rig.control (0).getBounds(), juce::Rectangle<int> (320, 10, 50, 180));

    // Another channel's program is not shown.
    const int shown = rig.page.program;
    rig.page.showChannelProgram (5, 1);
    EXPECT_EQ (rig.page.program, shown);
}

TEST (ProgramPage, ControlsTakeTheirRowsValuesAndFollowOnlyTheirChannel)
{
    ProgramPageRig rig;
    setControllerLists (rig.state, 2, { { { 74 }, {}, {}, {} } });
    // Both values are set before the page is shown, so the build itself must read them from the
    // control map. Slot 10 is the row behind control 0, the level.
    rig.state.controlMap.setValue (ControlMap::zoneRow (2, 10), -12);
    rig.state.controlMap.setValue (ControlMap::controllerRow (2, 74), 90);
    rig.page.showChannelProgram (2, findProgram (rig.state, false, 0));
    EXPECT_EQ (rig.control (0).getValue(), -12);
    EXPECT_EQ (rig.control (0).getValueText(), rig.state.getValueText (ControlMap::zoneRow (2, 10), -12));
    EXPECT_EQ (rig.control (7).getValue(), 90);

    // A row of another channel changes nothing and schedules nothing.
    rig.page.parameterChanged (ControlMap::controllerRow (3, 74), 10);
    rig.page.parameterChanged (ControlMap::zoneRow (3, 11), 5);
    EXPECT_EQ (rig.control (7).getValue(), 90);
    EXPECT_FALSE (rig.page.isRefreshPending());

    // A controller row of the page's own channel is applied to its control at once, with no
    // rebuild. Zone slot 11 below is different: its change leaves a refresh pending.
    rig.page.parameterChanged (ControlMap::controllerRow (2, 74), 33);
    EXPECT_EQ (rig.control (7).getValue(), 33);
    EXPECT_EQ (rig.control (7).getValueText(), rig.state.getValueText (ControlMap::controllerRow (2, 74), 33));
    EXPECT_FALSE (rig.page.isRefreshPending());
    rig.page.parameterChanged (ControlMap::zoneRow (2, 11), 7);
    EXPECT_TRUE (rig.page.isRefreshPending());
}

// Refreshes coalesce: the last program of the page's channel within 50 ms is built, once;
// another channel's program change in between does not cancel it.
TEST (ProgramPage, RefreshesBuildOnceForTheLastProgramOfThePagesChannel)
{
    ProgramPageRig rig;
    const int a = findProgram (rig.state, false, 0), b = findProgram (rig.state, true);
    rig.page.showChannelProgram (2, a);

    rig.page.scheduleRefresh (2, a);
    rig.page.scheduleRefresh (2, b);
    EXPECT_TRUE (rig.page.isRefreshPending());
    // Calling the timer callback directly runs the pending refresh without waiting for the 50 ms
    // to pass.
    rig.page.timerCallback();
    EXPECT_EQ (rig.page.program, b);
    EXPECT_EQ (rig.page.display->getNumber(), b);
    EXPECT_FALSE (rig.page.isRefreshPending());
    // The timer fired once: a second call builds nothing again.
    rig.control (0).setValue (5, "moved");
    rig.page.timerCallback();
    EXPECT_EQ (rig.control (0).getValueText(), "moved");

    rig.page.scheduleRefresh (2, a);
    rig.page.scheduleRefresh (7, b);
    rig.page.timerCallback();
    EXPECT_EQ (rig.page.program, a) << "another channel's program replaced the page's own";

    // And the real timer fires by itself.
    rig.page.scheduleRefresh (2, b);
    // The 5000 is a limit, not a delay; the loop ends as soon as the page shows the program.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.page.program == b; }, 5000));
    EXPECT_FALSE (rig.page.isRefreshPending());
}

TEST (ProgramPage, TheInfoImageIsRenderedOnlyForANewPageKindOrSize)
{
    ProgramPageRig rig;
    const int first = findProgram (rig.state, false, 0);
    const int category = rig.state.model.programBank->getCategory (first);
    int second = -1;
    // Looks for a second normal program of the same category as the first. Without one the cached
    // image couldn't be tested, hence the assertion below.
    for (int n = first + 1; n < 1000 && second < 0; ++n)
        if (! rig.state.model.programBank->isOrganMode (n) && rig.state.model.programBank->getCategory (n) == category)
            second = n;
    ASSERT_GE (second, 0);
    const int organ = findProgram (rig.state, true);
    const int other = findProgram (rig.state, false, category);

    rig.page.showChannelProgram (2, first);
    // Later counts are compared relative to this one, so renders made while the page was being set
    // up don't matter.
    const int rendered = rig.page.renderCount;
    EXPECT_GE (rendered, 1);
    rig.page.showChannelProgram (2, second);
    EXPECT_EQ (rig.page.renderCount, rendered) << "same category";
    rig.page.showChannelProgram (2, organ);
    EXPECT_EQ (rig.page.renderCount, rendered + 1) << "normal to organ";
    EXPECT_EQ (rig.page.infoImage.getBounds(), juce::Rectangle<int> (0, 0, 1100, 700));
    rig.page.showChannelProgram (2, organ);
    EXPECT_EQ (rig.page.renderCount, rendered + 1);
    rig.page.showChannelProgram (2, other);
    EXPECT_EQ (rig.page.renderCount, rendered + 2) << "another category";
    // The resize and the following show together cost one render, although the program is the same
    // as before.
    rig.page.showAt (2, 16, 126, 1200, 700);
    rig.page.showChannelProgram (2, other);
    EXPECT_EQ (rig.page.renderCount, rendered + 3) << "after a resize";
    EXPECT_EQ (rig.page.infoImage.getWidth(), 1200);

    // The organ page's footage labels stand 178 pixels below each drawbar's top.
    rig.page.showChannelProgram (2, organ);
    const auto bar = PrgSelClass::drawbarCell (0);
    int footagePixels = 0;
    // The scanned strip spans y 390 to 405 and x 350 to 404, just below the 178 pixel high first
    // drawbar. Counting bright pixels shows that lettering is there without depending on the exact
    // shape of the glyphs.
    for (int y = bar.getY() + 178; y < bar.getY() + 194; ++y)
        for (int x = bar.getX() - 10; x < bar.getRight() + 10; ++x)
            footagePixels += rig.page.infoImage.getPixelAt (x, y).getBlue() > 150 ? 1 : 0;
    EXPECT_GT (footagePixels, 10);
    // x 1150 lies beyond the former width of 1100, so this also shows that the background was
    // drawn for the new size.
    EXPECT_EQ (rig.page.infoImage.getPixelAt (1150, 650), juce::Colour (PrgSelClass::backgroundColour));

    // Painting copies the image while the page is open.
    juce::Image painted (juce::Image::ARGB, 1200, 700, true);
    {
        // The inner scope destroys the Graphics object first, so drawing has ended before pixels
        // are read from the image.
        juce::Graphics g (painted);
        rig.page.paint (g);
    }
    EXPECT_EQ (painted.getPixelAt (500, 100), rig.page.infoImage.getPixelAt (500, 100));
}

TEST (ProgramPage, HoverNamesOnlyControllerControlsAndTheDisplayHidesThePage)
{
    ProgramPageRig rig;
    setControllerLists (rig.state, 2, { { { 74 }, {}, {}, {} } });
    rig.page.showChannelProgram (2, findProgram (rig.state, false, 0));
    auto& knob = rig.control (7);
    knob.mouseEnter (syntheticMouseEventAtCentre (knob));
    EXPECT_EQ (rig.page.nameLabel->getText(), rig.state.getRowName (ControlMap::controllerRow (2, 74)));
    EXPECT_EQ (rig.page.nameLabel->getText(), "P74");
    knob.mouseExit (syntheticMouseEventAtCentre (knob));
    EXPECT_EQ (rig.page.nameLabel->getText(), "");
    // A mix control has hover reporting off, so entering it must leave the label empty.
    rig.control (0).mouseEnter (syntheticMouseEventAtCentre (rig.control (0)));
    EXPECT_EQ (rig.page.nameLabel->getText(), "");

    EXPECT_EQ (rig.page.nameLabel->getBounds(), juce::Rectangle<int> (50, 176, 200, 14));
    EXPECT_EQ (rig.page.nameLabel->textColour, 0xffe6c86cu);

    // The program list stays parked and hidden; the page posts nothing.
    EXPECT_FALSE (rig.page.programList->isVisible());
    EXPECT_EQ (rig.page.programList->getBounds(), juce::Rectangle<int> (-2000, -100, 50, 50));

    ASSERT_TRUE (rig.page.isVisible());
    // A click on the display hides the component, yet isShown stays true: the two are separate
    // states and must not be swapped for each other.
    rig.page.display->mouseDown (mouseAt (*rig.page.display, 20, 60));
    rig.page.display->mouseUp (mouseAt (*rig.page.display, 20, 60));
    EXPECT_FALSE (rig.page.isVisible());
    EXPECT_TRUE (rig.page.isShown());
}

namespace
{
/** The page on a processor linked to the simulated instrument. */
struct SimulatedPageRig
{
    // The simulator is installed before the processor is created, and the initialisers run in this
    // order. The state reference points into the processor and becomes invalid once that is reset.
    std::shared_ptr<SimulatedInstrument> sim = SimulatedInstrument::install();
    std::unique_ptr<PlugLTAudioProcessor> processor = std::make_unique<PlugLTAudioProcessor>();
    MidiCntrState& state = processor->getState();
    std::unique_ptr<PrgSelClass> page;

    SimulatedPageRig()
    {
        state.selectInputPort (1);
        state.selectOutputPort (1);
        EXPECT_TRUE (sim->isOutputOpen());
        page = std::make_unique<PrgSelClass> (*processor);
        page->showAt (2, 16, 126, 1100, 700);
    }
    ~SimulatedPageRig()
    {
        // Teardown runs from user to owner: the page goes before the processor it was built on,
        // the ports close while the state still exists, and the simulator is uninstalled last.
        page.reset();
        state.saveStateAndClosePorts();
        processor.reset();
        sim->uninstall();
    }

    /** The number of messages the simulator has received once a marker sent now has come
        (the marker counted): whatever the link sent before it has come too. */
    size_t receivedWithMarker()
    {
        // 0xBF is a control change on MIDI channel 16, with controller 1 and value 0x55. The tests
        // play on other channels, so their own traffic can't look like it.
        const std::vector<juce::uint8> marker { 0xBF, 0x01, 0x55 };
        const auto before = sim->getReceivedMessages().size();
        state.sendModWheel (16, 0x55);
        for (int i = 0; i < 500; ++i)
        {
            const auto m = sim->getReceivedMessages();
            // The size check keeps a marker from an earlier call from being taken for this one;
            // the marker must also be the last message received.
            if (m.size() > before && m.back() == marker)
                return m.size();
            sim->waitForReceivedMessages (m.size() + 1, 10);
        }
        ADD_FAILURE() << "the marker never reached the simulator";
        return 0;
    }
};
} // namespace

TEST (ProgramPage, MovesReachTheInstrumentOnThePagesChannel)
{
    SimulatedPageRig rig;
    setControllerLists (rig.state, 2, { { { 74, 3 }, {}, {}, {} } });
    rig.page->showChannelProgram (2, findProgram (rig.state, false, 0));
    auto& page = *rig.page;

    // A negative value travels as its low 16 bits: -7 becomes 0xFFF9, and the control must read it
    // back as -7.
    page.controls[0]->notifyControlListeners (valueDragged, (juce::uint32) -7 & 0xFFFFu);
    int level = 0;
    EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.sim->getState().getAddressValue (2, 1, 0, 1, 0, 20, level); }, 5000));
    EXPECT_EQ (page.controls[0]->getValue(), -7);
    EXPECT_EQ (rig.state.controlMap.getValue (ControlMap::zoneRow (2, 10)), -7);
    EXPECT_EQ (level, -7);

    page.controls[7]->notifyControlListeners (valueDragged, 99);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.sim->getState().getControllerValue (2, 74) == 99; }, 5000));
    EXPECT_EQ (page.controls[7]->getValue(), 99);
    // A virtual parameter on controller 3 is a controller like any other.
    page.controls[8]->notifyControlListeners (valueDragged, 45);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.sim->getState().getControllerValue (2, 3) == 45; }, 5000));

    // The FX chain boxes only show their chains.
    const auto before = rig.receivedWithMarker();
    const int chain = rig.state.controlMap.getValue (ControlMap::zoneRow (2, 0));
    auto& insert = *page.controls[2];
    insert.mouseDown (syntheticMouseEventAtCentre (insert));
    insert.mouseUp (syntheticMouseEventAtCentre (insert));
    insert.notifyControlListeners (steppedOrRowChosen, 3);
    EXPECT_EQ (rig.receivedWithMarker(), before + 1) << "something was sent between the two markers";
    EXPECT_EQ (rig.state.controlMap.getValue (ControlMap::zoneRow (2, 0)), chain);
}

// Through the hub: a program change from the instrument on the page's channel rebuilds it;
// its controllers move the page's controls.
TEST (ProgramPage, FollowsTheInstrumentThroughTheHub)
{
    SimulatedPageRig rig;
    // The hub brings its own program page, so the rig's page is removed before it could react to
    // the same events.
    rig.page.reset();
    auto hub = std::make_unique<MainComp> (*rig.processor);
    hub->setSize (1100, 800);
    // The splash, left to its timer, would choose program mode after a second and open the
    // program browser over the page: on a slow machine in the middle of the test.
    hub->showPage (aboutPageId, false);
    runMessageLoopFor (5);
    const int normal = findProgram (rig.state, false, 0), organ = findProgram (rig.state, true);
    // A program change carries seven bits, so the organ program must be below 128 to be reached
    // with a bank select of 0.
    ASSERT_LT (organ, 128);
    hub->showProgramParameters (true, 2, normal);
    auto& page = *hub->programPage;
    EXPECT_EQ (page.pageKind, rig.state.model.programBank->getCategory (normal));
    // The hub's first exchange ends with the master object, whose programs would undo a
    // program change the simulator sent before it: the change comes once that has landed.
    settleSimulator (*rig.sim, rig.state);

    // JUCE counts MIDI channels from 1, so 3 here is the page's channel index 2. The bank select
    // comes first because it applies to the program change after it.
    rig.sim->sendToHost (juce::MidiMessage::controllerEvent (3, 32, 0));
    rig.sim->sendToHost (juce::MidiMessage::programChange (3, organ));
    EXPECT_TRUE (runMessageLoopUntil ([&] { return page.pageKind == PrgSelClass::organPageKind; }, 10000));
    EXPECT_EQ (page.program, organ);
    EXPECT_EQ (page.display->getNumber(), organ);

    rig.sim->sendToHost (juce::MidiMessage::controllerEvent (3, 24, 100));
    // Controller 24 is the fifth drawbar, after 12, 13, 22 and 23, so it sits at index 4 behind
    // the seven mix controls.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return page.controls[7 + 4]->getValue() == 100; }, 10000));
    // An organ switch reports on channel 0 and takes its value when the row comes back.
    auto& brake = *page.controls[page.firstSwitchIndex];
    brake.notifyControlListeners (toggled, 127);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.sim->getState().getControllerValue (2, 80) == 127; }, 10000));
    EXPECT_TRUE (runMessageLoopUntil ([&] { return brake.getValue() == 127; }, 10000));

    // The hub refers to the rig's processor and must go before it; running the message loop
    // briefly then lets messages already posted be delivered.
    hub.reset();
    runMessageLoopFor (5);
}
