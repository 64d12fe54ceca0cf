/*
 * Drives the program browser through its grid, display, keypad, buttons and knob, and compares the
 * events it posts with expected lists. ShownBrowser supplies the browser and its state; take()
 * hands over the events posted since the last call, so tests also use it to drop those they do not
 * check. Input posts events, and the display takes on a chosen program when showChannelProgram or
 * controlValueChanged reports it back. Other tests cover which list and lamp a filter gives, where
 * the controls stand, and painting before the first show.
 */
#include "BrowserTestKit.h"
#include "kit/i_Control.h"

#include <functional>

namespace prgsel_test
{
// Used in expected events and in control map indexes, where 16 * ch + 11 is the value that holds
// this channel's program.
constexpr int ch = ShownBrowser::browserChannel;

// Counts from the bank itself, over programs 1 to 4095, as a reference that does not depend on the
// browser's list. && binds tighter than ?:, so a program adds 1 when it exists and its category
// matches.
int factoryProgramsOfCategory (const MidiCntrState& state, int category)
{
    int n = 0;
    for (int p = 1; p <= 4095; ++p)
        n += state.model.programBank->exists (p) && state.model.programBank->getCategory (p) == category ? 1 : 0;
    return n;
}
} // namespace prgsel_test
using namespace prgsel_test;

// The first number of an expected event is its kind. In all but the CLOSE event the fourth is the
// channel, and for kind 7 the last is the program chosen.
TEST (iPrgSelClass, EachInputPostsItsEvents)
{
    struct Case
    {
        const char* what;
        std::function<void (ShownBrowser&)> act;
        BrowserEvents events;
    };
    const Case cases[] = {
        { "a row press chooses its program",
          [] (ShownBrowser& b) { b.browser.grid->mouseDown (mouseAt (*b.browser.grid, 100, 2 * 34 + 5)); },
          { { 7, 11, 11, ch, 3 } } },
        { "a double-click chooses, then asks for the parameters",
          [] (ShownBrowser& b) {
              auto& g = *b.browser.grid;
              g.mouseDown (mouseAt (g, 100, 5));
              // Delivers the press before the double-click arrives, so the 7 is posted ahead of
              // the 25.
              g.dispatchPendingMessages();
              g.mouseDoubleClick (syntheticMouseEvent (g, { 100, 5 }, 2));
          },
          { { 7, 11, 11, ch, 1 }, { 25, 0, 11, ch, 0 } } },
        { "a display press and release ask twice",
          [] (ShownBrowser& b) {
              b.browser.lcd->mouseDown (mouseAt (*b.browser.lcd, 20, 60));
              b.browser.lcd->mouseUp (mouseAt (*b.browser.lcd, 20, 60));
          },
          { { 25, 0, 11, ch, 0 }, { 25, 0, 11, ch, 0 } } },
        { "CLOSE carries group 0", [] (ShownBrowser& b) { b.press ("CLOSE"); }, { { 13, 0, 0, 0, 0 } } },
        { "PARAMETERS", [] (ShownBrowser& b) { b.press ("PARAMETERS"); }, { { 25, 0, 11, ch, 0 } } },
        { "EDIT and INFO for a program that exists",
          [] (ShownBrowser& b) {
              // 200 is one of the bank's 257 programs, while the 300 of the next case is not. INFO
              // carries the program in its second place, where EDIT has 0.
              b.state.controlMap.setValue (16 * ch + 11, 200);
              b.press ("EDIT");
              b.press ("INFO");
          },
          { { 15, 0, 11, ch, 0 }, { 16, 200, 11, ch, 0 } } },
        { "EDIT and INFO are silent for a program the bank lacks",
          [] (ShownBrowser& b) {
              b.state.controlMap.setValue (16 * ch + 11, 300);
              b.press ("EDIT");
              b.press ("INFO");
          },
          {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ShownBrowser b;
        // Lists all programs from 1 up, so row 0 is program 1 and the press at y 73, on row 2,
        // chooses program 3.
        b.browser.setFilter (4, 0);
        c.act (b);
        EXPECT_EQ (b.take(), c.events);
    }
}

// A press sets both the list and the lamp, while setFilter sets the list and leaves the lamps
// alone. The two can therefore differ, as the second half of the test shows.
TEST (iPrgSelClass, BankAndCategoryButtonsFilterWithOneLit)
{
    ShownBrowser b;
    EXPECT_EQ (b.litButtons(), 0) << "none before the first press";
    b.browser.setFilter (4, 0);
    EXPECT_EQ (b.litButtons(), 0) << "none lit by the hub listing every program";
    struct Case
    {
        const char* caption;
        int mode, value, count, first, last;
    };
    // The bank holds programs 1 to 257 and none on the user side, so ALL lists the same as FACTORY
    // and USER lists nothing. First and last are not compared for the empty list.
    const Case cases[] = { { "FACTORY", 1, 0, 257, 1, 257 }, { "USER", 1, 1, 0, 0, 0 }, { "ALL", 4, 0, 257, 1, 257 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.caption);
        b.press (c.caption);
        EXPECT_EQ (b.browser.filterMode, c.mode);
        EXPECT_EQ (b.browser.filterValue, c.value);
        const auto& ids = b.browser.grid->ids;
        ASSERT_EQ (ids.size(), c.count);
        if (c.count > 0)
        {
            EXPECT_EQ (ids.getFirst(), c.first);
            EXPECT_EQ (ids.getLast(), c.last);
        }
        EXPECT_TRUE (b.button (c.caption).getToggleState());
        EXPECT_EQ (b.litButtons(), 1);
    }
    // 10 has to come last, because the checks after this loop rely on MISC being the last button
    // pressed.
    for (int category : { 4, 1, 10 })
    {
        SCOPED_TRACE (category);
        b.press (category == 10 ? "MISC" : programCategoryName (category));
        EXPECT_EQ (b.browser.filterMode, 2);
        EXPECT_EQ (b.litButtons(), 1);
        EXPECT_TRUE (b.browser.categoryButtons[category]->getToggleState());
        // The list is checked both ways: existing programs in it must have the category, and their
        // number must equal the bank's own count, so that none is left out.
        int listed = 0;
        for (int id : b.browser.grid->ids)
            if (b.state.model.programBank->exists (id))
            {
                EXPECT_EQ (b.state.model.programBank->getCategory (id), category) << id;
                ++listed;
            }
        EXPECT_EQ (listed, factoryProgramsOfCategory (b.state, category));
    }
    EXPECT_GT (factoryProgramsOfCategory (b.state, 4), 0);

    // A list set otherwise than by a press leaves the lamp on the last button pressed:
    // "Enter" lists every program under MISC, even for a number it does not find, and so
    // does a favourite's or the hub's list.
    const int misc = 10;
    b.type ("999");
    b.press ("Enter");
    EXPECT_EQ (b.browser.filterMode, 4);
    EXPECT_EQ (b.browser.grid->ids.size(), 257);
    EXPECT_TRUE (b.browser.categoryButtons[misc]->getToggleState());
    EXPECT_EQ (b.litButtons(), 1);
    for (const auto& [mode, value] : { std::pair { 2, 4 }, { 1, 1 }, { 4, 0 } })
    {
        SCOPED_TRACE (juce::String (mode) + " " + juce::String (value));
        b.browser.setFilter (mode, value);
        EXPECT_TRUE (b.browser.categoryButtons[misc]->getToggleState());
        EXPECT_EQ (b.litButtons(), 1);
    }
    // The next press moves the lamp from that category to a bank.
    b.press ("USER");
    EXPECT_TRUE (b.button ("USER").getToggleState());
    EXPECT_EQ (b.litButtons(), 1);
}

// Enter posts 14 and then 7 for a program the bank has, but the display stays in edit mode until
// showChannelProgram fills it.
TEST (iPrgSelClass, KeypadNumbersEndEditModeOnlyWhenTheDisplayIsRefilled)
{
    ShownBrowser b;
    b.type ("12");
    b.press ("Enter");
    EXPECT_EQ (b.take(), (BrowserEvents { { 14, 11, 11, ch, 12 }, { 7, 11, 11, ch, 12 } }));
    EXPECT_TRUE (b.browser.lcd->isInEditMode());
    b.browser.showChannelProgram (ch, 12); // as the hub does after choosing it
    EXPECT_FALSE (b.browser.lcd->isInEditMode());
    EXPECT_EQ (b.browser.lcd->getNumber(), 12);

    b.type ("999");
    b.press ("Enter");
    EXPECT_TRUE (b.take().empty());
    // The failed Enter left 999 in edit mode, so one more 9 gives 999 * 10 + 9 = 9999.
    b.type ("9");
    EXPECT_EQ (b.browser.lcd->getTypedNumber(), 9999);
    b.press ("Clear");
    EXPECT_FALSE (b.browser.lcd->isInEditMode());
}

// After a category press no row is selected: "-" then does nothing, and "+" goes to the first row.
TEST (iPrgSelClass, StepsAndTheKnobChooseOnlyFromASelectedRow)
{
    ShownBrowser b;
    b.press ("ORGAN");
    const auto organs = b.browser.grid->ids;
    ASSERT_GT (organs.size(), 1);
    b.press ("-");
    EXPECT_TRUE (b.take().empty());
    b.press ("+");
    EXPECT_EQ (b.take(), (BrowserEvents { { 14, 11, 11, ch, organs[0] }, { 7, 11, 11, ch, organs[0] } }));

    // The knob's direction steps the same way; changes that arrive as one message move once.
    b.browser.knob->setValue (5);
    // Two changes before one dispatch count as a single step up, from organs[0] to organs[1]. The
    // size of the change does not matter.
    b.browser.knob->setValue (6);
    b.browser.knob->dispatchPendingMessages();
    EXPECT_EQ (b.take(), (BrowserEvents { { 14, 11, 11, ch, organs[1] }, { 7, 11, 11, ch, organs[1] } }));
    // 2 is below the previous 6, so the knob steps back by one row, not by four.
    b.browser.knob->setValue (2);
    b.browser.knob->dispatchPendingMessages();
    EXPECT_EQ (b.take(), (BrowserEvents { { 14, 11, 11, ch, organs[0] }, { 7, 11, 11, ch, organs[0] } }));

    // The take() below drops what selecting the row posted. On the last row "+" has nowhere to go
    // and posts 7 alone, without the 14 that comes first when it moves to another row.
    b.browser.grid->selectRow (organs.size() - 1);
    b.take();
    b.press ("+");
    EXPECT_EQ (b.take(), (BrowserEvents { { 7, 11, 11, ch, organs.getLast() } })) << "the last row again";

    // This bank holds just program 1, which the USER list does not include, so both step buttons
    // meet an empty list.
    b.useBank (BankBuilder::programs().upTo (8191).with (1, browserProgramPayload ("Only", 1)));
    ASSERT_TRUE (b.state.model.programBank->exists (1));
    ASSERT_FALSE (b.state.model.programBank->exists (2));
    b.press ("USER");
    ASSERT_TRUE (b.browser.grid->ids.isEmpty());
    b.press ("+");
    b.press ("-");
    EXPECT_TRUE (b.take().empty()) << "an empty list chooses nothing";
}

// Channels count from 0 in the calls and from 1 on the display, so channel 15 shows as "Ch. 16".
TEST (iPrgSelClass, ShowsOnlyItsChannelAndSelectsAWrittenProgram)
{
    ShownBrowser b;
    b.browser.showAt (15, 0, 0, 1000, 600);
    b.browser.showChannelProgram (14, 2);
    EXPECT_EQ (b.browser.lcd->getNumber(), 0);
    b.browser.showChannelProgram (15, 2);
    EXPECT_EQ (b.browser.lcd->getLine3(), "Ch. 16");
    EXPECT_EQ (b.browser.lcd->getName(), b.state.model.programBank->getName (2));
    // 16 * 15 + 9 = 249 belongs to channel 15 but is not its program, and 16 * 14 + 11 = 235 is
    // the program of channel 14. Of the three indexes tried, just 16 * 15 + 11 = 251 changes the
    // number.
    b.browser.controlValueChanged (16 * 15 + 9, 5);
    b.browser.controlValueChanged (16 * 14 + 11, 5);
    EXPECT_EQ (b.browser.lcd->getNumber(), 2) << "other rows of the channel and other channels";
    b.browser.controlValueChanged (16 * 15 + 11, 5);
    EXPECT_EQ (b.browser.lcd->getNumber(), 5);

    // Program 4100 counts as a user program, so selecting it has to bring up the USER list and its
    // lamp for the row to be found.
    b.useBank (BankBuilder::programs().upTo (8191).with (4100, browserProgramPayload ("Written", 7)));
    b.browser.showAt (ch, 0, 0, 1000, 600);
    // Drops anything posted so far, so that events[0] is the first event from selectProgram.
    b.take();
    b.browser.selectProgram (4100);
    EXPECT_TRUE (b.button ("USER").getToggleState());
    EXPECT_EQ (b.litButtons(), 1);
    const auto events = b.take();
    ASSERT_GE (events.size(), 2u);
    EXPECT_EQ (events[0], (BrowserEvent { 14, 11, 11, ch, 4100 }));
    EXPECT_EQ (events[1], (BrowserEvent { 7, 11, 11, ch, 4100 }));
    // Further events of kind 14 may follow, but another 7 would choose the program a second time.
    for (size_t i = 2; i < events.size(); ++i)
        EXPECT_EQ (events[i].kind, 14) << "nothing is sent again";
    EXPECT_EQ (b.browser.grid->selectedId, 4100);
    EXPECT_GE (b.browser.grid->selectedRow, 0);
}

TEST (iPrgSelClass, ControlsStandAtTheirPlaces)
{
    ShownBrowser b;
    EXPECT_EQ (b.browser.grid->getBounds(), juce::Rectangle<int> (40, 24, 310, 544));
    EXPECT_EQ (b.browser.grid->columnWidths, (juce::Array<int> { 40, 232, 0, 0 }));
    EXPECT_EQ (b.browser.lcd->getBounds(), juce::Rectangle<int> (376, 22, 280, 150));
    EXPECT_EQ (b.browser.knob->getBounds(), juce::Rectangle<int> (680, 28, 120, 110));
    EXPECT_TRUE (b.browser.knob->hasBackground());
    struct Place
    {
        const char* caption;
        juce::Rectangle<int> bounds;
        float font;
    };
    // Category buttons stand 102 pixels apart across and 48 down, bank buttons 46 down. The button
    // captioned with dashes is kept at -1000, outside the visible area.
    const Place places[] = {
        { "EDIT", { 516, 190, 86, 36 }, 12 },      { "INFO", { 618, 190, 86, 36 }, 12 },
        { "PARAMETERS", { 720, 190, 100, 36 }, 12 }, { "CLOSE", { 500, 530, 86, 36 }, 12 },
        { "FAVORITES", { 824, 500, 86, 36 }, 12 }, { "ALL", { 400, 288, 70, 34 }, 10 },
        { "FACTORY", { 400, 334, 70, 34 }, 10 },   { "USER", { 400, 380, 70, 34 }, 10 },
        { "PIANO", { 516, 288, 88, 34 }, 10 },     { "CLAV", { 720, 288, 88, 34 }, 10 },
        { "ORGAN", { 516, 336, 88, 34 }, 10 },     { "DRUM/PERC", { 720, 384, 88, 34 }, 10 },
        { "MISC", { 618, 432, 88, 34 }, 10 },      { "- - - - -", { -1000, -1000, 88, 34 }, 10 },
        { "Enter", { 919, 136, 52, 34 }, 12 },     { "-", { 680, 136, 46, 34 }, 15 },
    };
    for (const auto& p : places)
    {
        SCOPED_TRACE (p.caption);
        auto& button = b.button (p.caption);
        EXPECT_EQ (button.getBounds(), p.bounds);
        EXPECT_EQ (button.fontHeight, p.font);
        EXPECT_TRUE (button.showsToggleLamp());
    }
    // Ties indexes to captions, because other code reaches these buttons by index, as the category
    // test above does.
    EXPECT_EQ (b.browser.categoryButtons[4]->text, "ORGAN");
    EXPECT_EQ (b.browser.commandButtons[iPrgSelClass::closeIndex]->text, "CLOSE");
    EXPECT_EQ (b.browser.commandButtons[iPrgSelClass::favoritesIndex]->text, "FAVORITES");
    EXPECT_EQ (b.browser.bankButtons[2]->text, "ALL");

    // Hiding also shrinks the browser and moves it far off the page, so showSelector has to bring
    // back the full bounds, and it makes 122 the current page.
    b.browser.hideSelector();
    EXPECT_EQ (b.browser.getBounds(), juce::Rectangle<int> (-3600, -3000, 50, 50));
    EXPECT_FALSE (b.browser.isVisible());
    b.browser.showSelector();
    EXPECT_EQ (b.browser.getBounds(), juce::Rectangle<int> (0, 0, 1000, 600));
    EXPECT_EQ (b.state.currentPage, 122);
}

// Built behind the splash, the browser composes its pictures before it first shows: that
// neither shows it nor makes it the current page, and its first paint after showAt looks as
// a browser painted from scratch.
TEST (iPrgSelClass, ComposedAheadItStaysHiddenAndFirstPaintsAsFromScratch)
{
    MidiCntrState state;
    // Any page other than the browser's own 122 would do: a change made by composeAhead would then
    // show.
    state.currentPage = 7;
    // Paints the browser with its children into an image, without a window. The image takes the
    // browser's size, so that has to be set before the call.
    auto paintOf = [] (iPrgSelClass& browser) {
        juce::Image image (juce::Image::ARGB, browser.getWidth(), browser.getHeight(), true);
        juce::Graphics g (image);
        browser.paintEntireComponent (g, true);
        return image;
    };
    iPrgSelClass ahead (state);
    ahead.composeAhead (1000, 600);
    EXPECT_FALSE (ahead.isVisible());
    EXPECT_FALSE (ahead.isShown());
    EXPECT_EQ (state.currentPage, 7);
    EXPECT_EQ (ahead.getLocalBounds(), juce::Rectangle<int> (0, 0, 1000, 600));
    ahead.showAt (0, 0, 0, 1000, 600);
    const auto cached = paintOf (ahead);

    // This switch is shared by all browsers. It stays off while the reference browser is both
    // built and painted, and is turned on again afterwards for the tests that follow.
    kitPaintCachesEnabled() = false;
    iPrgSelClass plain (state);
    plain.showAt (0, 0, 0, 1000, 600);
    const auto fromScratch = paintOf (plain);
    kitPaintCachesEnabled() = true;

    // A pixel is stray when its red, green or blue differs by more than 2; smaller rounding
    // differences do not count. Up to 600 of the 1000 * 600 pixels, 0.1 percent, may be stray, and
    // alpha is not compared.
    int stray = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 1000; ++x)
        {
            const auto a = cached.getPixelAt (x, y), b = fromScratch.getPixelAt (x, y);
            const int step = juce::jmax (std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                                         std::abs (a.getBlue() - b.getBlue()));
            stray += step > 2 ? 1 : 0;
        }
    EXPECT_LE (stray, 600) << "of 600000 pixels";
}
