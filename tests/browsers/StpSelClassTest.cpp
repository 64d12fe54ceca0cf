/*
 * Drives the multi browser through its grid, knob, keypad, bank buttons and favourites popup, and
 * checks the events it posts and what it then lists, shows and paints. ShownMultiBrowser listens
 * to the browser and gathers its events in one vector; take() first delivers the grid's pending
 * message, then hands over and empties the vector. Tests with entries of their own swap the bank
 * in first and then press a bank button or select a multi. The favourites file is shared on disk,
 * so the fixture deletes it on the way in and out. The layout and paint tests build a bare
 * browser, because they need it before it is shown.
 */
#include "BrowserTestKit.h"
#include "browsers/StpSelClass.h"
#include "kit/i_Control.h"
#include "model/ObjMultiClass.h"

#include "TestPaths.h"

#include <functional>

namespace stpsel_test
{
// The channel given to the grid as its event address; it comes back as the fourth number of the
// expected events.
constexpr int multiCh = 3;

/** The multi browser on the factory setup bank (or one of its own), shown, with a
    recording listener on its grid's channel and no favourites file. */
struct ShownMultiBrowser : StpSelListener
{
    // The listener is added before the page is shown, and the favourites file goes before popup()
    // can open it, so slots left by an earlier test don't show up as stored.
    ShownMultiBrowser()
    {
        ProgramFolder::getFavoritesFile().deleteRecursively();
        browser.addListener (this);
        browser.grid->setEventAddress (multiCh, StpSelClass::group);
        browser.showAt (0, 0, 1000, 640);
    }
    ~ShownMultiBrowser() override { ProgramFolder::getFavoritesFile().deleteRecursively(); }

    void multiSelectorEvent (ControlEvent e) override { events.push_back (browserEventOf (e)); }

    // Replaces what the live bank indexes as type 155; the 8191 matches the upTo (8191) the
    // callers build with. Only the bank is touched here, so callers press a bank button or select
    // a multi before they look at the grid.
    void useSetups (const BankBuilder& b) { state.model.setupBank->bank.indexBank (155, b.block(), 8191); }

    /** What the browser posted, after the grid's change message. */
    BrowserEvents take()
    {
        // The grid's change message is queued, not sent at once. Without this a row press would be
        // missing from this take and turn up in a later one.
        browser.grid->dispatchPendingMessages();
        auto e = events;
        // Emptying means the next take() returns only newer events, which lets a test call take()
        // just to drop the events of its preparation.
        events.clear();
        return e;
    }

    // Finds a button by caption among the bank, command and keypad buttons. The favourites slots
    // are not searched; they go through pressSlot and holdSlot.
    WynBut& button (const juce::String& caption)
    {
        return findBrowserButton ({ &browser.bankButtons, &browser.commandButtons, &browser.keypad->buttons }, caption);
    }
    // Runs the button's listeners directly, so a press needs no mouse event and no message loop.
    void press (const juce::String& caption) { button (caption).notifyButtonListeners(); }
    void type (const char* keys) { typeOnBrowser (*this, keys); }

    // Opens the popup before handing it out, since the pointer is dereferenced straight away. The
    // helpers come through here again for each access, so stored slots and highlights have to
    // survive repeated opening.
    FavoriteCont& popup()
    {
        browser.openFavorites();
        return *browser.favorites;
    }
    // A short press: the blinking starts and stops with no timer tick between, which is all that
    // sets it apart from holdSlot.
    void pressSlot (int s)
    {
        popup().slots[s]->startBlinking();
        popup().slots[s]->stopBlinking();
    }
    // A long press without the wait: the timer callback is called by hand between start and stop,
    // so the slot takes the press as a hold.
    void holdSlot (int s)
    {
        auto& slot = *popup().slots[s];
        slot.startBlinking();
        slot.timerCallback();
        slot.stopBlinking();
    }

    // Declared before the browser, which is built on it, so that it is also destroyed after the
    // browser.
    MidiCntrState state;
    StpSelClass browser { state };
    BrowserEvents events;
};

// A 200-byte setup entry under the given name. The category goes into byte 26 once the payload is
// built, as building it afterwards would lose the byte.
std::string setupPayload (const std::string& name, int category = 0)
{
    auto p = BankBuilder::payload (name, 200);
    p[26] = (char) category;
    return p;
}

// The file as it is on disk. A missing file gives an empty block, so callers must check the size
// before they index into it.
juce::MemoryBlock favouritesBytes()
{
    juce::MemoryBlock bytes;
    ProgramFolder::getFavoritesFile().loadFileAsData (bytes);
    return bytes;
}
} // namespace stpsel_test
using namespace stpsel_test;

// Runs one input per case and compares the whole list of events, so an extra event or a wrong
// order fails as much as a missing one. In each expected event the first number is the kind and
// the last the number of the multi or program, 0 where there is none.
TEST (StpSelClass, EachInputPostsItsEvents)
{
    struct Case
    {
        const char* what;
        std::function<void (ShownMultiBrowser&)> act;
        BrowserEvents events;
    };
    // The first case presses at y = 2 * 34 + 5 = 73, five pixels into the third row, and so
    // expects multi 3. The second presses at y = 5, in the first row, and expects multi 1.
    const Case cases[] = {
        { "a row press chooses its multi",
          [] (ShownMultiBrowser& b) { b.browser.grid->mouseDown (mouseAt (*b.browser.grid, 100, 2 * 34 + 5)); },
          { { 7, 114, 114, multiCh, 3 } } },
        { "a double-click chooses, then forwards 13",
          [] (ShownMultiBrowser& b) {
              auto& g = *b.browser.grid;
              g.mouseDown (mouseAt (g, 100, 5));
              // Delivers the choice (7) before the double-click. Left pending, it would go out
              // only in take(), after the 13, and the order would be wrong.
              g.dispatchPendingMessages();
              g.mouseDoubleClick (syntheticMouseEvent (g, { 100, 5 }, 2));
          },
          { { 7, 114, 114, multiCh, 1 }, { 13, 114, 114, multiCh, 1 } } },
        { "EDIT posts 15 on the empty USER list",
          [] (ShownMultiBrowser& b) {
              // The factory bank has no user multis, so USER leaves no row to act on; EDIT still
              // posts its event, with 0 as the number.
              b.press ("USER");
              b.press ("EDIT");
          },
          { { 15, 0, 114, multiCh, 0 } } },
        { "Enter on 3 selects, then chooses",
          [] (ShownMultiBrowser& b) {
              b.type ("3");
              b.press ("Enter");
          },
          { { 14, 114, 114, multiCh, 3 }, { 7, 114, 114, multiCh, 3 } } },
        { "a step after a bank press with no row selected chooses nothing",
          [] (ShownMultiBrowser& b) {
              // Puts the knob at 5 so that the later 4 is a real step down. The events of this
              // move are dropped by take(), so the empty list expected covers only what follows
              // the FACTORY press.
              b.browser.knob->setValue (5);
              b.browser.knob->dispatchPendingMessages();
              b.take();
              b.press ("FACTORY");
              b.press ("-");
              b.browser.knob->setValue (4);
              b.browser.knob->dispatchPendingMessages();
          },
          {} },
        { "a program favourite asks the hub for it",
          [] (ShownMultiBrowser& b) {
              // Slot 4 gets kind 0, a program, numbered 77. The event carries the slot second and
              // the program number last, and no 14 or 7 is posted.
              b.popup().storeFavoriteSlot (4, 0, 77);
              b.pressSlot (4);
          },
          { { 24, 4, 114, multiCh, 77 } } },
        { "a multi favourite is chosen here",
          [] (ShownMultiBrowser& b) {
              // Kind 1 is a multi, so the press gives the same pair as Enter on the keypad: 14 for
              // the selection, then 7 for the choice.
              b.popup().storeFavoriteSlot (6, 1, 9);
              b.pressSlot (6);
          },
          { { 14, 114, 114, multiCh, 9 }, { 7, 114, 114, multiCh, 9 } } },
        { "a hold asks for the value chooser", [] (ShownMultiBrowser& b) { b.holdSlot (2); }, { { 19, 0, 114, multiCh, 0 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new browser for each case, so no selection, typed digit or stored favourite carries
        // over into the next.
        ShownMultiBrowser b;
        // The same filter the ALL button sets, so the rows count through the bank from multi 1.
        b.browser.setFilter (4, 0);
        c.act (b);
        EXPECT_EQ (b.take(), c.events);
    }
}

// Slot 1 holds a program, slot 2 a multi and slot 7 nothing. The one highlight goes to 7, stays
// there for the program, moves to 2 for the multi and goes out when 2 is held.
TEST (StpSelClass, FavouriteHighlightsMoveOnlyForMultisAndEmptySlots)
{
    ShownMultiBrowser b;
    b.popup().storeFavoriteSlot (1, 0, 30);
    b.popup().storeFavoriteSlot (2, 1, 5);
    // Collects every lit slot, not just the pressed one, so comparing with a single number also
    // proves that the former highlight went out.
    auto lit = [&b] {
        std::vector<int> on;
        for (int s = 0; s < FavoriteCont::numSlots; ++s)
            if (b.popup().slots[s]->isHighlighted())
                on.push_back (s);
        return on;
    };
    b.pressSlot (7);
    EXPECT_EQ (lit(), std::vector<int> { 7 }) << "an empty slot";
    b.pressSlot (1);
    EXPECT_EQ (lit(), std::vector<int> { 7 }) << "a program leaves them";
    b.pressSlot (2);
    EXPECT_EQ (lit(), std::vector<int> { 2 }) << "a multi";
    b.holdSlot (2);
    EXPECT_TRUE (lit().empty()) << "a hold puts its own out";
}

// The bank made here has entries on both sides of the factory and user split: 3 and 70 belong to
// FACTORY, 4097 to USER.
TEST (StpSelClass, BankButtonsListTheirMultisWithOneLit)
{
    ShownMultiBrowser b;
    b.useSetups (BankBuilder::setups().upTo (8191).with (3, setupPayload ("Three")).with (70, setupPayload ("Seventy"))
                     .with (4097, setupPayload ("User One")));
    struct Case
    {
        const char* caption;
        int mode, value;
        juce::Array<int> listed;
    };
    // FACTORY and USER share mode 1 and differ only in the value, 0 or 1; ALL has a mode of its
    // own, 4. The listed ids are compared in order, so the grid must keep them ascending.
    const Case cases[] = { { "ALL", 4, 0, { 3, 70, 4097 } }, { "FACTORY", 1, 0, { 3, 70 } }, { "USER", 1, 1, { 4097 } } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.caption);
        b.press (c.caption);
        EXPECT_EQ (b.browser.filterMode, c.mode);
        EXPECT_EQ (b.browser.filterValue, c.value);
        EXPECT_EQ (b.browser.grid->ids, c.listed);
        // Counting the lit buttons catches one left on from the previous case, which checking the
        // pressed button alone would miss.
        int lit = 0;
        for (auto* bank : b.browser.bankButtons)
            lit += bank->getToggleState() ? 1 : 0;
        EXPECT_EQ (lit, 1);
        EXPECT_TRUE (b.button (c.caption).getToggleState());
    }
    EXPECT_TRUE (b.take().empty()) << "a bank press chooses nothing";
}

// The display is filled from the bank entry, but the zone rows come from the edit buffer. That is
// why each multi is copied to the buffer before showMulti is called.
TEST (StpSelClass, ShowMultiFillsTheDisplayAndTheOverview)
{
    ShownMultiBrowser b;
    auto& setups = *b.state.model.setupBank;
    auto& edit = *b.state.model.multiEdit;
    struct Case
    {
        int multi, rows;
    };
    // A rows value of -1 leaves the count open: multi 7 is checked only against what the edit
    // buffer reports. The other two also fix the number of rows.
    for (const auto& c : { Case { 7, -1 }, Case { 12, 5 }, Case { 1, 5 } })
    {
        SCOPED_TRACE (c.multi);
        b.state.copyMultiToEditBuffer (c.multi);
        b.browser.showMulti (c.multi);
        EXPECT_EQ (b.state.model.shownMultiNumber, c.multi);
        auto& lcd = *b.browser.lcd;
        EXPECT_EQ (lcd.getNumber(), c.multi);
        EXPECT_EQ (lcd.getName(), setups.getSetupName (c.multi));
        EXPECT_TRUE (lcd.getName().isNotEmpty());
        EXPECT_EQ (lcd.getCategory(), setups.bank.getCategoryByte (c.multi));
        EXPECT_TRUE (lcd.getLine2().isEmpty());
        EXPECT_TRUE (lcd.getLine3().isEmpty());
        EXPECT_TRUE (lcd.getLine4().isEmpty());
        auto& zones = *b.browser.zones;
        // The overview has fewer rows than a multi can have zones. Multi 12 has 6 zones but shows
        // 5 rows, while the 5 zones of multi 1 just fit.
        const int shown = juce::jmin (ZonesArray::rowCount, edit.getZoneCount());
        if (c.rows >= 0)
        {
            EXPECT_EQ (shown, c.rows);
        }
        // Goes through all the rows, so rows past the last zone are checked to be hidden and not
        // left over from the multi before.
        for (int r = 0; r < ZonesArray::rowCount; ++r)
        {
            EXPECT_EQ (zones.getLowBox (r).isVisible(), r < shown) << r;
            if (r < shown)
            {
                EXPECT_EQ (zones.getProgramBox (r).getValue(), edit.getParameter (r, 93, 43)) << r;
            }
        }
    }
    EXPECT_EQ (edit.getZoneCount(), 5) << "multi 1";
    // Puts multi 12 back in the buffer, so that the zones still on show after the missing number
    // below can be told to be its own.
    b.state.copyMultiToEditBuffer (12);
    EXPECT_EQ (edit.getZoneCount(), 6);

    // A number the bank lacks: no name, and the zones the buffer still holds.
    b.browser.showMulti (9000);
    EXPECT_EQ (b.state.model.shownMultiNumber, 9000);
    EXPECT_TRUE (b.browser.lcd->getName().isEmpty());
    EXPECT_EQ (b.browser.lcd->getNumber(), 9000);
    // The fifth row, counted from 0, stays visible because the buffer still holds the 6 zones of
    // multi 12.
    EXPECT_TRUE (b.browser.zones->getLowBox (4).isVisible());
}

// Follows one favourite from the hold that opens the chooser, through the picked value, to the
// events, the file and a second kind of browser.
TEST (StpSelClass, TheAssignBoxStoresAMultiTheProgramBrowserSeesToo)
{
    ShownMultiBrowser b;
    // The hold makes slot 2 the one the assign box stores into; its request for the chooser is
    // then dropped by take().
    b.holdSlot (2);
    b.take();
    {
        i_Control chooser (&b.state);
        chooser.showForBox (1000, 700, b.popup().assignBox.get());
        chooser.pickValue (12);
        // The box reports its new value by a queued message; until that is delivered nothing is
        // stored or posted.
        b.popup().assignBox->dispatchPendingMessages();
    }
    EXPECT_EQ (b.take(), (BrowserEvents { { 14, 114, 114, multiCh, 12 }, { 7, 114, 114, multiCh, 12 } }));
    EXPECT_EQ (b.browser.filterMode, 4);
    const auto file = favouritesBytes();
    // Stops the test here if the file is missing or short, since the next lines index into it.
    // With three bytes a slot, slot 2 starts at 2 * 3 = 6: kind 1, then the number 12 as 0 and 12.
    ASSERT_EQ (file.getSize(), 96u);
    EXPECT_EQ ((int) (juce::uint8) file[6], 1);
    EXPECT_EQ ((int) (juce::uint8) file[7], 0);
    EXPECT_EQ ((int) (juce::uint8) file[8], 12);

    // Made only after the store, so what it shows in slot 2 can't come from a message sent to it
    // while it was open.
    iPrgSelClass programs (b.state);
    programs.openFavorites();
    EXPECT_EQ (programs.favorites->getSlotKind (2), 1);
    EXPECT_EQ (programs.favorites->getSlotNumber (2), 12);
}

// Selecting multi 4100 from code has to switch the list to USER, post the selection and the choice
// once, and leave the row selected in the new list.
TEST (StpSelClass, SelectMultiChoosesAWrittenUserMultiAndKeepsItSelected)
{
    ShownMultiBrowser b;
    b.useSetups (BankBuilder::setups().upTo (8191).with (2, setupPayload ("Two")).with (4100, setupPayload ("Written")));
    b.browser.selectMulti (4100);
    EXPECT_TRUE (b.button ("USER").getToggleState());
    EXPECT_FALSE (b.button ("ALL").getToggleState());
    const auto events = b.take();
    // At least two, not exactly two: further selection events (14) are allowed, but a second 7
    // would send the multi again. The check also guards the two indexed reads below.
    ASSERT_GE (events.size(), 2u);
    EXPECT_EQ (events[0], (BrowserEvent { 14, 114, 114, multiCh, 4100 }));
    EXPECT_EQ (events[1], (BrowserEvent { 7, 114, 114, multiCh, 4100 }));
    for (size_t i = 2; i < events.size(); ++i)
        EXPECT_EQ (events[i].kind, 14) << "nothing is sent again";
    EXPECT_EQ (b.browser.grid->selectedId, 4100);
    // A row of 0 or more shows that the selected multi is in the list as now filtered, not merely
    // remembered by its id.
    EXPECT_GE (b.browser.grid->selectedRow, 0);
}

TEST (StpSelClass, ControlsStandAtTheirPlaces)
{
    MidiCntrState state;
    // Set before the page is shown, so that showAt has a page to remember: 122 moves to
    // previousPage as 123 becomes the current one.
    state.currentPage = 122;
    StpSelClass browser (state);
    browser.showAt (16, 64, 992, 640);
    EXPECT_EQ (state.currentPage, 123);
    EXPECT_EQ (state.previousPage, 122);
    // The page stands at 16, 64 here, while the bounds of its controls below are relative to the
    // page and so don't include that offset.
    EXPECT_EQ (browser.getBounds(), juce::Rectangle<int> (16, 64, 992, 640));
    EXPECT_EQ (browser.grid->getBounds(), juce::Rectangle<int> (24, 24, 240, 544));
    EXPECT_EQ (browser.gridFrame, browser.grid->getBounds());
    EXPECT_EQ (browser.grid->columnWidths, (juce::Array<int> { 40, 160 }));
    EXPECT_EQ (browser.grid->listWidth, 210);
    EXPECT_EQ (browser.grid->rowCount, 128);
    EXPECT_EQ (browser.lcd->getBounds(), juce::Rectangle<int> (350, 16, 280, 150));
    EXPECT_EQ (browser.lcd->getStyle(), 1);
    EXPECT_EQ (browser.knob->getBounds(), juce::Rectangle<int> (653, 17, 120, 120));
    EXPECT_TRUE (browser.knob->hasBackground());
    EXPECT_EQ (browser.zones->getBounds(), juce::Rectangle<int> (290, 174, 670, 460));
    EXPECT_FALSE (browser.zones->isSelectMode());
    struct Place
    {
        const char* caption;
        juce::Rectangle<int> bounds;
        float font;
    };
    // The keypad steps 60 across and 36 down from 777, 17. So "6", in the third column of the
    // second row, is at 777 + 2 * 60 = 897 and 17 + 36 = 53.
    const Place places[] = {
        { "ALL", { 280, 10, 68, 34 }, 10 },       { "FACTORY", { 280, 50, 68, 34 }, 10 },
        { "USER", { 280, 90, 68, 34 }, 10 },      { "EDIT", { 280, 130, 60, 36 }, 12 },
        { "FAVORITES", { 40, 590, 100, 36 }, 12 }, { "1", { 777, 17, 52, 34 }, 12 },
        { "6", { 897, 53, 52, 34 }, 12 },         { "8", { 837, 89, 52, 34 }, 12 },
        { "Clear", { 777, 125, 52, 34 }, 12 },    { "0", { 837, 125, 52, 34 }, 12 },
        { "Enter", { 897, 125, 52, 34 }, 12 },    { "-", { 653, 125, 48, 34 }, 15 },
        { "+", { 709, 125, 48, 34 }, 15 },
    };
    // The return type is spelled out because a plain lambda would return the button by value
    // instead of a reference to it.
    auto find = [&browser] (const char* caption) -> WynBut& {
        return findBrowserButton ({ &browser.bankButtons, &browser.commandButtons, &browser.keypad->buttons }, caption);
    };
    for (const auto& p : places)
    {
        SCOPED_TRACE (p.caption);
        auto& button = find (p.caption);
        EXPECT_EQ (button.getBounds(), p.bounds);
        EXPECT_EQ (button.fontHeight, p.font);
        EXPECT_TRUE (button.showsToggleLamp());
    }
    EXPECT_EQ (browser.commandButtons[StpSelClass::editIndex]->text, "EDIT");
    EXPECT_EQ (browser.commandButtons[StpSelClass::favoritesIndex]->text, "FAVORITES");
    // The order in the array is not the order on the page: ALL stands at the top but comes last,
    // at index 2.
    EXPECT_EQ (browser.bankButtons[0]->text, "FACTORY");
    EXPECT_EQ (browser.bankButtons[2]->text, "ALL");
    EXPECT_EQ (browser.keypad->buttons[12]->text, "+");

    // Hiding moves the page far off screen as well as making it invisible. showSelector takes no
    // bounds, so the page has to remember those given to showAt.
    browser.hideSelector();
    EXPECT_EQ (browser.getBounds(), juce::Rectangle<int> (-3800, -3000, 50, 50));
    EXPECT_FALSE (browser.isVisible());
    EXPECT_FALSE (browser.isShown());
    browser.showSelector();
    EXPECT_EQ (browser.getBounds(), juce::Rectangle<int> (16, 64, 992, 640));
    EXPECT_TRUE (browser.isVisible());
}

TEST (StpSelClass, PaintsOnlyWhileOpenWithShadowsUnderVisibleButtons)
{
    MidiCntrState state;
    StpSelClass browser (state);
    // Calls only the page's own paint on a transparent image. Child controls are not drawn, so any
    // pixel found comes from the page itself.
    auto pagePaint = [&browser] {
        juce::Image image (juce::Image::ARGB, 1000, 640, true);
        juce::Graphics g (image);
        browser.paint (g);
        return image;
    };
    const auto closed = pagePaint();
    EXPECT_EQ (closed.getPixelAt (500, 300).getAlpha(), 0) << "nothing while closed";

    browser.showAt (0, 0, 1000, 640);
    state.copyMultiToEditBuffer (1);
    browser.showMulti (1);
    const auto shown = pagePaint();
    EXPECT_EQ (shown.getPixelAt (500, 300).getAlpha(), 255);
    // The backdrop behind the display is black.
    EXPECT_EQ (shown.getPixelAt (351, 17).getARGB(), 0xFF000000u);
    auto& edit = *browser.commandButtons[StpSelClass::editIndex];
    const auto around = edit.getBounds().expanded (4);
    // Since pagePaint leaves out the button itself, a pixel that changes when it is hidden can
    // only be its shadow. The area is 4 pixels wider on each side, to take in shadow outside the
    // button's edge.
    edit.setVisible (false);
    const auto noShadow = pagePaint();
    bool differs = false;
    for (int y = around.getY(); y < around.getBottom() && ! differs; ++y)
        for (int x = around.getX(); x < around.getRight() && ! differs; ++x)
            differs = shown.getPixelAt (x, y) != noShadow.getPixelAt (x, y);
    EXPECT_TRUE (differs) << "EDIT's shadow goes with it";
    edit.setVisible (true);

    // Unlike pagePaint, the snapshot includes the child controls, which is why EDIT is made
    // visible again first.
    const auto snapshot = browser.createComponentSnapshot (browser.getLocalBounds(), true, 1.0f);
    auto folder = juce::File (VX9_ARTEFACT_DIR);
    folder.createDirectory();
    const auto file = folder.getChildFile ("multi-browser-setup-1.png");
    // A juce::FileOutputStream appends to a file that exists, so an old picture would stay in
    // front of the new one.
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (snapshot, out));
}
