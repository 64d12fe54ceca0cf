#include "iPrgSelClass.h"
#include "shell/PageId.h"
#include "shell/PageButtons.h"
#include "link/MidiCntrState.h"

iPrgSelClass::iPrgSelClass (MidiCntrState& s) : state (s)
{
    setOpaque (true);
    grid = std::make_unique<WynGrid_Prg> (state.model.programBank->bank);
    grid->addChangeListener (this);
    grid->addListener (this);
    const int widths[] = { 40, 232, 0, 0 };
    grid->setColumnWidths (widths, 4);
    grid->setDefaultLayout();
    grid->setDefaultColours();
    grid->setDefaultBounds();
    grid->moveToInset();
    addAndMakeVisible (*grid);

    // The command array holds EDIT, INFO, CLOSE, FAVORITES, PARAMETERS.
    editButton = &addCommandButton (*this, commandButtons, *this, "EDIT", 0, { 516, 190, 86, 36 });
    infoButton = &addCommandButton (*this, commandButtons, *this, "INFO", 78, { 618, 190, 86, 36 });
    closeButton = &addCommandButton (*this, commandButtons, *this, "CLOSE", 1111, { 500, 530, 86, 36 });
    favoritesButton = &addCommandButton (*this, commandButtons, *this, "FAVORITES", 0, { 824, 500, 84, 36 });
    parametersButton = &addCommandButton (*this, commandButtons, *this, "PARAMETERS", 0, { 720, 190, 100, 36 });

    lcd = std::make_unique<LCD_Comp> (0, 280, 150);
    lcd->setPositionAndScale (376, 22, 1.0f);
    lcd->addChangeListener (this);
    addAndMakeVisible (*lcd);
}

iPrgSelClass::~iPrgSelClass()
{
    grid->removeChangeListener (this);
    lcd->removeChangeListener (this);
}

void iPrgSelClass::setFilter (int mode, int value)
{
    filterMode = mode;
    filterValue = value;
    grid->setFilter (value, mode);
}

void iPrgSelClass::showAt (int ch, int x, int y, int width, int height)
{
    channel = ch;
    open = true;
    keepInFront (*this);
    makePageCurrent (state, 122);
    setBounds (x, y, width, height);
    setVisible (true);
    repaint();
}

void iPrgSelClass::hideSelector()
{
    parking.park (*this);
    open = false;
}

void iPrgSelClass::showSelector()
{
    parking.restore (*this);
    open = true;
    keepInFront (*this);
    setVisible (true);
    makePageCurrent (state, 122);
}

void iPrgSelClass::showChannelProgram (int ch, int program)
{
    if (ch != channel)
        return;
    const auto& programs = *state.model.programBank;
    const int category = programs.bank.getCategoryByte (program);
    lcd->setContent (program, category, programs.bank.getSubCategoryByte (program), programs.bank.getEntryName (program),
                     programCategoryName (category), "Ch. " + juce::String (ch + 1), programs.getEngineName (program));
}

void iPrgSelClass::controlValueChanged (int row, int value)
{
    if (state.controlMap.getChannel (row) == channel && state.controlMap.getSendKind (row) == 2)
        showChannelProgram (channel, value);
}

void iPrgSelClass::selectProgram (int program)
{
    setFilter (1, 1);
    grid->selectById (program, true);
    setFilter (1, 1);
}

void iPrgSelClass::openFavorites()
{
    if (favorites == nullptr)
    {
        favorites = std::make_unique<FavoriteCont> (state, 0);
        favorites->attachTo (*this, *this, *this);
    }
    favorites->openPopup (getWidth(), getHeight());
}

void iPrgSelClass::notifySelListeners (int eventGroup, int kind, int id, int eventChannel, int value)
{
    postEvent (ControlEvents::makeValueEvent (kind, id, eventGroup, eventChannel, value));
}

void iPrgSelClass::postEvent (ControlEvent event)
{
    // A listener may close the page that this browser sits on, but never deletes it.
    listeners.call ([event] (iPrgSelListener& l) { l.programSelectorEvent (event); });
}

void iPrgSelClass::programGridEvent (WynGrid_Prg*, int code, int)
{
    if (code == 15)
        notifySelListeners (group, 25, 0, channel, 0);
}

void iPrgSelClass::buttonClicked (WynBut* source, int)
{
    if (favorites != nullptr)
    {
        const auto request = favorites->buttonPressed (source);
        if (request.kind == FavoriteCont::Request::assign)
            notifySelListeners (group, 19, 0, channel, 0);
        else if (request.kind == FavoriteCont::Request::recallOther)
            notifySelListeners (group, 24, request.slot, channel, request.number);
        else if (request.kind == FavoriteCont::Request::recallOwn)
            chooseFromFavorites (request.number);
        if (request.kind != FavoriteCont::Request::none || favorites->isParentOf (source))
            return;
    }
    const int program = state.getChannelProgram (channel);
    if (source == closeButton)
        notifySelListeners (0, 13, 0, 0, 0);
    else if (source == editButton && state.model.programBank->exists (program))
        notifySelListeners (group, 15, 0, channel, 0);
    else if (source == infoButton && state.model.programBank->exists (program))
        notifySelListeners (group, 16, program, channel, 0);
    else if (source == parametersButton)
        notifySelListeners (group, 25, 0, channel, 0);
    else if (source == favoritesButton)
        openFavorites();
}

void iPrgSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid.get())
    {
        for (auto event : grid->takePendingEvents())
            postEvent (event);
    }
    else if (source == lcd.get())
    {
        notifySelListeners (group, 25, 0, channel, 0);
    }
    else if (favorites != nullptr && source == favorites->assignBox.get())
    {
        if (const int number = favorites->takeAssignment(); number > 0)
            chooseFromFavorites (number);
    }
}

void iPrgSelClass::chooseFromFavorites (int program)
{
    if (filterMode != 4)
        setFilter (4, 0);
    grid->selectById (program, true);
}

void iPrgSelClass::paint (juce::Graphics& g)
{
    if (! open)
        return;
    paintBrowserPage (g, state.frameLook, *this, *grid, commandButtons);
}
