#include "StpSelClass.h"
#include "shell/PageId.h"
#include "shell/PageButtons.h"
#include "link/MidiCntrState.h"

StpSelClass::StpSelClass (MidiCntrState& s) : state (s)
{
    setOpaque (true);
    lcd = std::make_unique<LCD_Comp> (1, 280, 150);
    lcd->setPositionAndScale (350, 16, 1.0f);
    addAndMakeVisible (*lcd);

    zones = std::make_unique<ZonesArray> (&state, false);
    zones->setDefaultBounds();
    addAndMakeVisible (*zones);
    zones->showAllRows();

    grid = std::make_unique<WynGrid> (state.model.setupBank->bank);
    const int widths[] = { 40, 160 };
    grid->setColumnWidths (widths, 2);
    grid->setDefaultLayout();
    grid->setDefaultColours();
    grid->setHomeBounds (24, 240, 544);
    grid->moveFromHome (24, 0);
    grid->addChangeListener (this);
    addAndMakeVisible (*grid);

    editButton = &addCommandButton (*this, commandButtons, *this, "EDIT", 0, { 280, 130, 60, 36 });
    favoritesButton = &addCommandButton (*this, commandButtons, *this, "FAVORITES", 0, { 40, 590, 100, 36 });
}

StpSelClass::~StpSelClass()
{
    grid->removeChangeListener (this);
}

void StpSelClass::setFilter (int mode, int value)
{
    filterMode = mode;
    filterValue = value;
    grid->setFilter (value, mode);
}

void StpSelClass::showAt (int x, int y, int width, int height)
{
    open = true;
    keepInFront (*this);
    makePageCurrent (state, 123);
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
    parking.restore (*this);
    open = true;
    keepInFront (*this);
    setVisible (true);
    makePageCurrent (state, 123);
}

void StpSelClass::showMulti (int multiNumber)
{
    state.model.shownMultiNumber = multiNumber;
    const auto& setups = state.model.setupBank->bank;
    lcd->setContent (multiNumber, setups.getCategoryByte (multiNumber), setups.getSubCategoryByte (multiNumber),
                     setups.getEntryName (multiNumber), setups.getCategoryName (multiNumber), {}, {});
    zones->loadSetup (state.model.multiEdit.get());
}

void StpSelClass::selectMulti (int multi)
{
    setFilter (1, 1);
    grid->selectById (multi, true);
    setFilter (1, 1);
}

void StpSelClass::openFavorites()
{
    if (favorites == nullptr)
    {
        favorites = std::make_unique<FavoriteCont> (state, 1);
        favorites->attachTo (*this, *this, *this);
    }
    favorites->openPopup (getWidth(), getHeight());
}

void StpSelClass::postEvent (ControlEvent event)
{
    listeners.call ([event] (StpSelListener& l) { l.multiSelectorEvent (event); });
}

void StpSelClass::buttonClicked (WynBut* source, int)
{
    if (favorites != nullptr && source == &favorites->closeButton)
        favorites->closePopup();
    else if (source == editButton)
        postEvent (ControlEvents::make (15, 0, group, grid->getEventChannel(), 0));
    else if (source == favoritesButton)
        openFavorites();
}

void StpSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid.get())
    {
        for (auto event : grid->takePendingEvents())
            postEvent (event);
    }
    else if (favorites != nullptr && source == favorites->assignBox.get())
    {
        if (const int number = favorites->takeAssignment(); number > 0)
            chooseFromFavorites (number);
    }
    else if (favorites != nullptr)
    {
        using Kind = FavoriteCont::SlotAction::Kind;
        const auto action = favorites->slotChanged (source);
        if (action.kind == Kind::reassign)
            postEvent (ControlEvents::make (19, 0, group, grid->getEventChannel(), 0));
        else if (action.kind == Kind::recallOther)
            postEvent (ControlEvents::makeValueEvent (24, action.slot, group, grid->getEventChannel(), action.number));
        else if (action.kind == Kind::recallOwn)
            chooseFromFavorites (action.number);
        if (action.kind == Kind::recallOwn || action.kind == Kind::highlight)
            favorites->highlightSlot (action.slot);
    }
}

void StpSelClass::chooseFromFavorites (int multi)
{
    if (filterMode != 4)
        setFilter (4, 0);
    grid->selectById (multi, true);
}

void StpSelClass::paint (juce::Graphics& g)
{
    if (! open)
        return;
    paintBrowserPage (g, state.frameLook, *this, *grid, commandButtons);
}
