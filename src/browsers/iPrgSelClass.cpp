/*
 * Lays out the program list with its display, keypad, knob and buttons, and turns what the user
 * does there into events for the listeners. Bank, category, keypad, knob and favourite input
 * changes the grid's filter or selection; the grid queues its own events and
 * changeListenerCallback relays them, while the commands build an event directly through
 * notifySelListeners. The chosen program comes back through controlValueChanged, which writes it
 * on the display when it belongs to this browser's channel. Painting goes through a cached face
 * whose key follows the layout, so controls are placed before that key is taken.
 */
#include "iPrgSelClass.h"
#include "BrowserGround.h"
#include "kit/HeaderLabel.h"
#include "kit/PagePicture.h"
#include "link/MidiCntrState.h"
#include "kit/PageId.h"

namespace
{
// In the array orders the dispatch relies on.
const BrowserButtonPlace prgBrowserCommands[] = { { "EDIT", 0, { 516, 190, 86, 36 } },
                                                { "INFO", 78, { 618, 190, 86, 36 } },
                                                { "CLOSE", 1111, { 500, 530, 86, 36 } },
                                                // As wide as the other commands: "FAVORITES" beside its lamp needs that much.
                                                { "FAVORITES", 0, { 824, 500, 86, 36 } },
                                                { "PARAMETERS", 0, { 720, 190, 100, 36 } } };
// An id below 100 is the value pressBank filters by in mode 1, and 200 selects mode 4 instead. The
// order matters too: selectProgram presses index 1 for USER, and renderFace places the BANK label
// by indexes 1 and 2.
const BrowserButtonPlace prgBrowserBanks[] = { { "FACTORY", 0, { 400, 334, 70, 34 } },
                                             { "USER", 1, { 400, 380, 70, 34 } },
                                             { "ALL", 200, { 400, 288, 70, 34 } } };
constexpr int prgBrowserAllListed = 200;
} // namespace

// Number keys 52 wide about the same centres: "Clear" and "Enter" beside their lamps need that much.
const BrowserKeypad::Layout iPrgSelClass::keypadLayout { 803, 28, 58, 36, 52, 34, { 680, 136 }, { 736, 136 }, 46, 34 };

// Categories 1 to 9 fill three columns row by row, and 10 stands alone below the middle one. The
// remainder is 1, 2, 0 along a row, so xs starts with the right-hand column: category 5 gives
// xs[2] = 618 and y = 288 + 48 * (4 / 3) = 336.
juce::Rectangle<int> iPrgSelClass::categoryButtonBounds (int category)
{
    // 88 wide: "STRINGS/PAD" beside its lamp needs that much.
    if (category == 10)
        return { 618, 432, 88, 34 };
    // Category 0 lands here, out of sight. Its button still exists, so an index into
    // categoryButtons equals the category and the starting currentCategory of 0 has a lamp to
    // switch off.
    if (category < 1 || category > 9)
        return { -1000, -1000, 88, 34 };
    const int xs[] = { 720, 516, 618 };
    return { xs[category % 3], 288 + 48 * ((category - 1) / 3), 88, 34 };
}

iPrgSelClass::iPrgSelClass (MidiCntrState& s) : state (s)
{
    PagePicture::keep (*this);
    setOpaque (true);
    // The grid reports in two ways: queued events announced by a change message, and direct calls
    // to programGridEvent. Both registrations are needed.
    grid = std::make_unique<WynGrid_Prg> (state.model.programBank->bank);
    grid->addChangeListener (this);
    grid->addListener (this);

    for (const auto& c : prgBrowserCommands)
        addBrowserButton (*this, commandButtons, *this, c.text, c.id, c.bounds, 12.0f);
    for (const auto& b : prgBrowserBanks)
        addBrowserButton (*this, bankButtons, *this, b.text, b.id, b.bounds, bankFontHeight);

    // The default layout brings columns of its own, so the browser's come after it.
    grid->setDefaultLayout();
    const int widths[] = { 40, 232, 0, 0 };
    grid->setColumnWidths (widths, 4);
    grid->listWidth = 280;
    grid->setDefaultColours();
    grid->setDefaultBounds();
    addAndMakeVisible (*grid);

    lcd = std::make_unique<LCD_Comp> (0, 280, 150);
    lcd->setPositionAndScale (displayPosition.x, displayPosition.y, 1.0f);
    addAndMakeVisible (*lcd);
    lcd->addChangeListener (this);

    // The keypad is handed the display and the grid, so both are created before it. Its callback
    // lists every program, with the same mode and value as the ALL button.
    keypad = std::make_unique<BrowserKeypad> (*lcd, *grid, [this] { setFilter (4, 0); });
    keypad->build (*this, *this, keypadLayout);
    knob = std::make_unique<BigKnob>();
    setKnobPanelBackground (*knob, state.frameLook);
    knob->setHomeBounds (680, 28, 110);
    addAndMakeVisible (*knob);
    knob->addChangeListener (this);

    for (int c = 0; c < categoryCount; ++c)
    {
        // The id is the category plus 100, which pressCategory takes off again: category 4 has id
        // 104 and filters by 4.
        auto& button = addBrowserButton (*this, categoryButtons, *this, c == 0 ? juce::String ("- - - - -") : programCategoryName (c),
                                         100 + c, categoryButtonBounds (c), bankFontHeight);
        if (c == 4)
            button.setTextColour (juce::Colour (organCaptionColour));
    }
    // Comes last because it dereferences the grid, display, knob and keypad and walks all the
    // button arrays.
    placeControls();
}

iPrgSelClass::~iPrgSelClass()
{
    // The broadcasters are members and outlive this body, so they can still be reached here. The
    // favourites popup exists only if openFavorites has run.
    grid->removeChangeListener (this);
    lcd->removeChangeListener (this);
    knob->removeChangeListener (this);
    if (favorites != nullptr)
        favorites->detachFrom (*this);
}

void iPrgSelClass::placeControls()
{
    // The frame is read back after the move, because both the painted background and the face key
    // use where the grid really ended up.
    grid->moveToInset();
    gridFrame = grid->getBounds();
    lcd->moveFromHome (0, 0);
    knob->moveFromHome (0, 0);
    placeBrowserButtons (commandButtons, prgBrowserCommands);
    placeBrowserButtons (bankButtons, prgBrowserBanks);
    for (int c = 0; c < categoryButtons.size(); ++c)
    {
        const auto at = categoryButtonBounds (c);
        categoryButtons[c]->setHomeBounds (at.getX(), at.getY(), at.getWidth(), at.getHeight());
    }
    keypad->place (keypadLayout);
}

// The grid takes the value first and the mode second, the reverse of this method. Modes used here
// are 1 with a bank id, 2 with a category and 4 with 0 for the whole bank. The kept mode lets a
// favourite assignment skip listing everything again.
void iPrgSelClass::setFilter (int mode, int value)
{
    filterMode = mode;
    filterValue = value;
    grid->setFilter (value, mode);
}

// Sets the channel that later program reports are compared with. The open flag matters beyond
// isShown: paint draws nothing without it, and composeAhead refuses to run with it.
void iPrgSelClass::showAt (int ch, int x, int y, int width, int height)
{
    channel = ch;
    open = true;
    keepInFront (*this);
    makePageCurrent (state, programBrowserPageId);
    placeControls();
    setBounds (x, y, width, height);
    setVisible (true);
    repaint();
}

void iPrgSelClass::hideSelector()
{
    parking.park (*this);
    open = false;
}

// Unlike showAt, keeps the channel and leaves the controls where they were last placed.
void iPrgSelClass::showSelector()
{
    parking.restore (*this);
    open = true;
    keepInFront (*this);
    setVisible (true);
    makePageCurrent (state, programBrowserPageId);
}

// Channels count from 0 inside and from 1 on the display, so channel 0 reads "Ch. 1". Reports for
// other channels are dropped.
void iPrgSelClass::showChannelProgram (int ch, int program)
{
    if (ch != channel)
        return;
    const auto& programs = *state.model.programBank;
    const int category = programs.getCategory (program);
    lcd->setContent (program, category, programs.getSubCategory (program), programs.getName (program),
                     programCategoryName (category), "Ch. " + juce::String (ch + 1), programs.getEngineName (program));
}

void iPrgSelClass::controlValueChanged (int row, int value)
{
    // Only a row with send kind 2 on this channel carries a program number in its value; other
    // rows must not reach the display.
    if (state.controlMap.getChannel (row) == channel && state.controlMap.getSendKind (row) == 2)
        showChannelProgram (channel, value);
}

// The USER list is set first so that the program has a row to select. The second press builds the
// list again after the selection has been made.
void iPrgSelClass::selectProgram (int program)
{
    const int user = 1;
    pressBank (user);
    grid->selectById (program, true);
    pressBank (user);
    // The rebuilt list keeps the written program selected; its 14 sends nothing.
    grid->selectById (program, false);
}

// The listeners are attached once, on creation; later calls reopen the same popup at the browser's
// present size.
void iPrgSelClass::openFavorites()
{
    if (favorites == nullptr)
    {
        favorites = std::make_unique<FavoriteCont> (state, 0);
        favorites->attachTo (*this, *this, *this);
        favoritesCreated = true;
    }
    favorites->openPopup (getWidth(), getHeight());
}

// The group comes first here but third in makeValueEvent, after kind and id.
void iPrgSelClass::notifySelListeners (int eventGroup, int kind, int id, int eventChannel, int value)
{
    const auto event = ControlEvents::makeValueEvent (kind, id, eventGroup, eventChannel, value);
    // A listener may close the page that this browser sits on, but never deletes it.
    listeners.call ([event] (iPrgSelListener& l) { l.programSelectorEvent (event); });
}

void iPrgSelClass::programGridEvent (WynGrid_Prg*, int code, int)
{
    if (code == WynGrid_Prg::editCode)
        notifySelListeners (group, 25, 0, grid->getEventChannel(), 0);
}

// Banks and categories share one lit lamp, so both remembered buttons are switched off before the
// new one goes on. That order also keeps the lamp lit when the same bank is pressed twice. USER
// filters by (1, 1), ALL by (4, 0).
void iPrgSelClass::pressBank (int index)
{
    // Only a press moves the lamp: a list set otherwise (Enter, a favourite, the hub)
    // leaves the last pressed button lit.
    categoryButtons[currentCategory]->setToggleState (false);
    bankButtons[currentBank]->setToggleState (false);
    currentBank = index;
    bankButtons[index]->setToggleState (true);
    const int id = bankButtons[index]->buttonId;
    if (id < 100)
        setFilter (1, id);
    else if (id == prgBrowserAllListed)
        setFilter (4, 0);
}

void iPrgSelClass::pressCategory (int index)
{
    bankButtons[currentBank]->setToggleState (false);
    categoryButtons[currentCategory]->setToggleState (false);
    currentCategory = index;
    categoryButtons[index]->setToggleState (true);
    setFilter (2, categoryButtons[index]->buttonId - 100);
}

// The sender is found by its pointer, since ids repeat: EDIT, FAVORITES and PARAMETERS all have 0.
// indexOf gives -1 for a button outside the array, which passes it on to the next test.
void iPrgSelClass::buttonClicked (WynBut* source, int buttonId)
{
    if (const int bank = bankButtons.indexOf (source); bank >= 0)
        pressBank (bank);
    else if (const int category = categoryButtons.indexOf (source); category >= 0)
        pressCategory (category);
    else if (keypad->isKey (source))
        keypad->press (buttonId);
    else if (commandButtons.contains (source))
        handleCommand (source);
    else if (favorites != nullptr && source == &favorites->closeButton)
        favorites->closePopup();
}

void iPrgSelClass::handleCommand (WynBut* source)
{
    const int index = commandButtons.indexOf (source);
    const int gridChannel = grid->getEventChannel();
    if (index == closeIndex)
        notifySelListeners (0, 13, 0, 0, 0);
    else if (index == editIndex || index == infoIndex)
    {
        // EDIT and INFO act on the program the channel holds, not on the row selected in the grid,
        // and do nothing when the bank has no such program. INFO sends the number as the event's
        // id; EDIT sends 0 there.
        const int program = state.getChannelProgram (channel);
        if (! state.model.programBank->exists (program))
            return;
        if (index == editIndex)
            notifySelListeners (group, 15, 0, gridChannel, 0);
        else
            notifySelListeners (group, 16, program, gridChannel, 0);
    }
    else if (index == parametersIndex)
        notifySelListeners (group, 25, 0, gridChannel, 0);
    else if (index == favoritesIndex)
        openFavorites();
}

// JUCE merges change messages, so one call may stand for several grid events and the whole queue
// is relayed. A change from the display sends the same event as PARAMETERS.
void iPrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid.get())
    {
        // Taken first: a listener's reaction may queue more, for the next message.
        for (auto event : grid->takePendingEvents())
            listeners.call ([event] (iPrgSelListener& l) { l.programSelectorEvent (event); });
    }
    else if (source == lcd.get())
        notifySelListeners (group, 25, 0, grid->getEventChannel(), 0);
    else if (source == knob.get())
        keypad->step (knob->getDirection());
    else if (favorites != nullptr && source == favorites->assignBox.get())
    {
        // Zero or less means there is no program to choose. In mode 4 every program is already
        // listed, so the list is not built again.
        if (const int number = favorites->takeAssignment(); number > 0)
            chooseFavourite (number, filterMode != 4);
    }
    else if (favorites != nullptr)
        handleSlot (favorites->slotChanged (source));
}

void iPrgSelClass::handleSlot (const FavoriteCont::SlotAction& action)
{
    favorites->carryOut (
        action, [this] (int kind, int id, int value) { notifySelListeners (group, kind, id, grid->getEventChannel(), value); },
        [this] (int number) { chooseFavourite (number, true); });
}

void iPrgSelClass::chooseFavourite (int program, bool listAllFirst)
{
    // Lists everything first so that the program can be found whatever bank or category was
    // showing.
    if (listAllFirst)
        setFilter (4, 0);
    grid->selectById (program, true);
}

// Covers the grid frame and the four button lists that renderFace draws from. Another movable
// control drawn there must be added here, or the cached picture would stay as it was.
juce::uint64 iPrgSelClass::faceKey()
{
    FaceKey key;
    key.add (gridFrame);
    for (auto* list : { &bankButtons, &commandButtons, &keypad->buttons, &categoryButtons })
        key.addShown (*list);
    return key.value;
}

void iPrgSelClass::renderFace (juce::Graphics& g)
{
    drawBrowserGround (g, state.frameLook, getWidth(), getHeight(), gridFrame);
    const auto user = bankButtons[1]->getBounds(), all = bankButtons[2]->getBounds();
    // The labels follow the buttons. With category 1 at x 516, CATEGORY starts at 504 and is 316
    // wide, ending at 820: 12 beyond each side of the three columns.
    drawHeaderLabel (g, user.getX() - 12, all.getY() - 20, 92, "BANK");
    const auto piano = categoryButtons[1]->getBounds();
    drawHeaderLabel (g, piano.getX() - 12, piano.getY() - 20, 316, "CATEGORY");
    for (auto* list : { &bankButtons, &commandButtons, &keypad->buttons, &categoryButtons })
        for (auto* button : *list)
            button->drawDropShadow (g, 0, 0, 2.0f, 3.0f);
}

void iPrgSelClass::paint (juce::Graphics& g)
{
    if (! open)
        return;
    face.draw (g, getWidth(), getHeight(), faceKey(), [this] (juce::Graphics& fg) { renderFace (fg); });
}

// Does nothing once open, as it would resize a page in use. Placing and sizing come before
// prepare, so that key and size match those of the first paint at this size.
void iPrgSelClass::composeAhead (int width, int height)
{
    if (open)
        return;
    placeControls();
    setSize (width, height);
    face.prepare (width, height, faceKey(), [this] (juce::Graphics& fg) { renderFace (fg); });
    PagePicture::paintAhead (*this);
}
