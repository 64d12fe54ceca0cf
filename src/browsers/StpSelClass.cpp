/*
 * Shows a browser page for multis: a list over the setup bank, a display, a zone overview, bank
 * buttons, keypad, knob and a favorites popup. Clicks enter through buttonClicked, and changes of
 * list, knob and favorites through changeListenerCallback; from there they change the filter or
 * selection, open or close the popup, or go to the listeners as events. Nothing here calls
 * showMulti, so display and zones show a newly chosen multi only once the owner calls it.
 */
#include "StpSelClass.h"
#include "BrowserGround.h"
#include "kit/BlackBackdrop.h"
#include "kit/PagePicture.h"
#include "link/MidiCntrState.h"
#include "kit/PageButtons.h"
#include "kit/PageId.h"

namespace
{
// In the array orders the dispatch relies on.
const BrowserButtonPlace multiBrowserCommands[] = { { "EDIT", 0, { 280, 130, 60, 36 } },
                                                    { "FAVORITES", 0, { 40, 590, 100, 36 } } };
// 68 wide, to the display's edge: "FACTORY" beside its lamp needs that much.
const BrowserButtonPlace multiBrowserBanks[] = { { "FACTORY", 0, { 280, 50, 68, 34 } },
                                                 { "USER", 1, { 280, 90, 68, 34 } },
                                                 { "ALL", 200, { 280, 10, 68, 34 } } };
constexpr int multiBrowserAllListed = 200;
} // namespace

// Number keys 52 wide about the same centres: "Clear" and "Enter" beside their lamps need that much.
const BrowserKeypad::Layout StpSelClass::keypadLayout { 777, 17, 60, 36, 52, 34, { 653, 125 }, { 709, 125 }, 48, 34 };

StpSelClass::StpSelClass (MidiCntrState& s) : state (s)
{
    PagePicture::keep (*this);
    setOpaque (true);
    // The keypad types into the display and chooses in the grid, so both exist first.
    grid = std::make_unique<WynGrid> (state.model.setupBank->bank);
    // The size 280 by 150 appears again in paint for the backdrop, so change both together.
    lcd = std::make_unique<LCD_Comp> (1, 280, 150);

    keypad = std::make_unique<BrowserKeypad> (*lcd, *grid, [this] { setFilter (4, 0); });
    keypad->build (*this, *this, keypadLayout);
    knob = std::make_unique<BigKnob>();
    setKnobPanelBackground (*knob, state.frameLook);
    knob->setHomeBounds (653, 17, 120);
    addAndMakeVisible (*knob);
    knob->addChangeListener (this);

    for (const auto& b : multiBrowserBanks)
        addBrowserButton (*this, bankButtons, *this, b.text, b.id, b.bounds, bankFontHeight);
    lcd->setPositionAndScale (displayPosition.x, displayPosition.y, 1.0f);
    addAndMakeVisible (*lcd);

    zones = std::make_unique<ZonesArray> (&state, false);
    zones->setDefaultBounds();
    addAndMakeVisible (*zones);
    zones->showAllRows();

    // The default layout brings columns of its own, so the browser's come after it.
    grid->setDefaultLayout();
    const int widths[] = { 40, 160 };
    grid->setColumnWidths (widths, 2);
    grid->listWidth = 210;
    grid->setDefaultColours();
    grid->setHomeBounds (24, 240, 544);
    grid->addChangeListener (this);
    addAndMakeVisible (*grid);

    for (const auto& c : multiBrowserCommands)
        addBrowserButton (*this, commandButtons, *this, c.text, c.id, c.bounds, 12.0f);
    placeControls();
}

StpSelClass::~StpSelClass()
{
    grid->removeChangeListener (this);
    knob->removeChangeListener (this);
    // The container exists only once openFavorites has run. It is detached here, while the
    // controls it was attached to are still alive.
    if (favorites != nullptr)
        favorites->detachFrom (*this);
}

void StpSelClass::placeControls()
{
    // The call to setHomeBounds takes y, width and height but no x, so the list's x of 24 comes in
    // here. The frame is read after the move because paint draws from it.
    grid->moveFromHome (24, 0);
    gridFrame = grid->getBounds();
    lcd->moveFromHome (0, 0);
    knob->moveFromHome (0, 0);
    placeBrowserButtons (bankButtons, multiBrowserBanks);
    placeBrowserButtons (commandButtons, multiBrowserCommands);
    keypad->place (keypadLayout);
}

void StpSelClass::setFilter (int mode, int value)
{
    // Touches the list and the kept values but not the lit bank button, which belongs to
    // pressBank. Callers that come here directly leave that button as it was.
    filterMode = mode;
    filterValue = value;
    grid->setFilter (value, mode);
}

void StpSelClass::showAt (int x, int y, int width, int height)
{
    open = true;
    keepInFront (*this);
    makePageCurrent (state, multiBrowserPageId);
    placeControls();
    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

void StpSelClass::hideSelector()
{
    parking.park (*this);
    open = false;
}

void StpSelClass::showSelector()
{
    // Unlike showAt, this takes no bounds and does not place the controls again; it relies on what
    // hideSelector left in parking.
    parking.restore (*this);
    open = true;
    keepInFront (*this);
    setVisible (true);
    makePageCurrent (state, multiBrowserPageId);
}

void StpSelClass::showMulti (int multiNumber)
{
    // Writes the number into the model as well. Name and categories come from the bank, but the
    // zones come from the multiEdit buffer, so that buffer must already hold this multi for the
    // two to agree.
    state.model.shownMultiNumber = multiNumber;
    const auto& setups = *state.model.setupBank;
    lcd->setContent (multiNumber, setups.bank.getCategoryByte (multiNumber), setups.bank.getSubCategoryByte (multiNumber),
                     setups.getSetupName (multiNumber), setups.bank.getCategoryName (multiNumber), {}, {});
    // The overview reads the buffer under the state's lock.
    zones->loadSetup (state.model.multiEdit.get());
}

void StpSelClass::selectMulti (int multi)
{
    // This is the index of USER in bankButtons. The button's id is 1 as well, so pressBank ends in
    // setFilter (1, 1).
    const int user = 1;
    pressBank (user);
    grid->selectById (multi, true);
    // Pressing the same bank again sets the same filter, which makes the list rebuild its rows
    // from the bank; the selection has to be made anew after that.
    pressBank (user);
    // The rebuilt list keeps the written multi selected; its 14 sends nothing.
    grid->selectById (multi, false);
}

void StpSelClass::openFavorites()
{
    // Made on first use and then kept, so the listeners are attached once however often the popup
    // opens. The popup gets the page's current size on each opening.
    if (favorites == nullptr)
    {
        favorites = std::make_unique<FavoriteCont> (state, 1);
        favorites->attachTo (*this, *this, *this);
        favoritesCreated = true;
    }
    favorites->openPopup (getWidth(), getHeight());
}

void StpSelClass::notifySelListeners (int kind, int id, int value)
{
    // The event carries this browser's group and the list's channel, so listeners can tell where
    // it came from.
    forward (ControlEvents::makeValueEvent (kind, id, group, grid->getEventChannel(), value));
}

void StpSelClass::forward (ControlEvent event)
{
    // A listener may close the page that this browser sits on, but never deletes it.
    listeners.call ([event] (StpSelListener& l) { l.multiSelectorEvent (event); });
}

void StpSelClass::pressBank (int index)
{
    // Switching the old button off first keeps a bank lit when it is pressed twice in a row.
    bankButtons[currentBank]->setToggleState (false);
    currentBank = index;
    bankButtons[index]->setToggleState (true);
    // FACTORY, id 0, gives setFilter (1, 0), USER gives (1, 1), and ALL, id 200, gives (4, 0).
    const int id = bankButtons[index]->buttonId;
    if (id < 100)
        setFilter (1, id);
    else if (id == multiBrowserAllListed)
        setFilter (4, 0);
    else
        setFilter (2, id - 100);
}

void StpSelClass::buttonClicked (WynBut* source, int buttonId)
{
    // Told apart by the button itself, since FACTORY, EDIT and FAVORITES all have the id 0.
    if (const int bank = bankButtons.indexOf (source); bank >= 0)
        pressBank (bank);
    else if (keypad->isKey (source))
        keypad->press (buttonId);
    else if (source == commandButtons[editIndex])
        notifySelListeners (15, 0, 0);
    else if (source == commandButtons[favoritesIndex])
        openFavorites();
    else if (favorites != nullptr && source == &favorites->closeButton)
        favorites->closePopup();
}

void StpSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The order of the tests matters: list, knob and assign box are checked first, and whatever
    // source remains is handed to the favorites as a slot.
    if (source == grid.get())
    {
        // Taken first: a listener's reaction may queue more, for the next message.
        for (auto event : grid->takePendingEvents())
            forward (event);
    }
    else if (source == knob.get())
        keypad->step (knob->getDirection());
    else if (favorites != nullptr && source == favorites->assignBox.get())
    {
        // A number of 0 or less is ignored. When mode 4 is already set, the list is not filtered
        // again before the selection.
        if (const int number = favorites->takeAssignment(); number > 0)
            chooseFavourite (number, filterMode != 4);
    }
    else if (favorites != nullptr)
        handleSlot (favorites->slotChanged (source));
}

void StpSelClass::handleSlot (const FavoriteCont::SlotAction& action)
{
    // The favorites get two ways to act: one sends an event to the listeners, the other selects a
    // multi. The second sets mode 4 even if it is already on, unlike the assign box.
    favorites->carryOut (
        action, [this] (int kind, int id, int value) { notifySelListeners (kind, id, value); },
        [this] (int number) { chooseFavourite (number, true); });
}

void StpSelClass::chooseFavourite (int multi, bool listAllFirst)
{
    // The filter must come before the selection, because setting it rebuilds the list. Mode 4 is
    // what the ALL button sets, so a favorite from another bank can be found too.
    if (listAllFirst)
        setFilter (4, 0);
    grid->selectById (multi, true);
}

void StpSelClass::paint (juce::Graphics& g)
{
    if (! open)
        return;
    // The key sums up what the picture depends on besides the page size. If the drawing below
    // comes to use another changing value, add it here too, or an outdated picture may be reused.
    const auto key = FaceKey().add (gridFrame).add (lcd->getBounds()).addShown (bankButtons).addShown (keypad->buttons).addShown (commandButtons);
    face.draw (g, getWidth(), getHeight(), key.value, [&] (juce::Graphics& fg) {
        drawBrowserGround (fg, state.frameLook, getWidth(), getHeight(), gridFrame);
        drawBlackBackdrop (fg, lcd->getX(), lcd->getY(), 280, 150, lcd->getWidth(), lcd->getHeight());
        for (auto* list : { &bankButtons, &keypad->buttons, &commandButtons })
            drawButtonShadows (fg, *list);
    });
}
