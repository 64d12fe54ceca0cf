#include "FxcSelClass.h"
#include "shell/PageId.h"
#include "shell/PageButtons.h"
#include "shell/PageParking.h"
#include "link/MidiCntrState.h"

FxcSelClass::FxcSelClass (MidiCntrState& s) : state (s)
{
    display = std::make_unique<LCD_Comp> (2, 212, 103);
    display->lineThreeX = 140;
    display->setContent (0, 0, 0, {}, {}, {}, {});
    addAndMakeVisible (*display);
    closeButton = &addCommandButton (*this, buttons, *this, "CLOSE", 0, { 790, 500, 60, 36 });
    editButton = &addCommandButton (*this, buttons, *this, "EDIT", 0, { 720, 500, 60, 36 });
}

FxcSelClass::~FxcSelClass()
{
    if (grid != nullptr)
        grid->removeChangeListener (this);
}

void FxcSelClass::initGrid (int slot)
{
    listSlotType = slot;
    if (grid != nullptr)
        grid->removeChangeListener (this);
    grid = std::make_unique<WynGrid> (state.model.fxChainBank->bank);
    const int widths[] = { 50, 180 };
    grid->setColumnWidths (widths, 2);
    grid->setDefaultLayout();
    grid->setDefaultColours();
    grid->setHomeBounds (0, 274, 544);
    grid->addChangeListener (this);
    addAndMakeVisible (*grid);
    layOut();
}

void FxcSelClass::setFilter (int mode, int value)
{
    filterMode = mode;
    filterValue = value;
    if (grid != nullptr)
        grid->setFilter (value, mode);
}

void FxcSelClass::showAt (int ch, int slot, int x, int y, int width, int height, int chain)
{
    channel = ch;
    slotType = slot;
    chainNumber = chain;
    shown = true;
    keepInFront (*this);
    makePageCurrent (state, 117);
    panel = { (width - panelWidth) / 2, 0, panelWidth, panelHeight };
    layOut();
    setVisible (true);
    setBounds (x, y, width, height);
    showSlotCaption (ch, slot, chain);
    repaint();
}

void FxcSelClass::layOut()
{
    if (grid != nullptr)
        grid->moveFromHome (panel.getX() + 36, 36);
    display->setPositionAndScale (panel.getX() + 386, 44, 1.0f);
    closeButton->setPosition (panel.getX() + 790, 500);
    editButton->setPosition (panel.getX() + 720, 500);
}

void FxcSelClass::hideSelector()
{
    shown = false;
    setVisible (false);
    setBounds (-3200, -3000, 50, 50);
}

juce::String FxcSelClass::slotCaption (int ch, int slot)
{
    const char* name = slot == 0 ? "   Insert" : slot == 3 ? "   AUX 1" : slot == 6 ? "   AUX 2" : "";
    return "Ch. " + juce::String (ch + 1) + name;
}

void FxcSelClass::showSlotCaption (int ch, int slot, int chain)
{
    chainNumber = chain;
    if (ch != channel || slot != slotType)
        return;
    const auto& chains = state.model.fxChainBank->bank;
    display->setContent (chain, chains.getCategoryByte (chain), chains.getSubCategoryByte (chain), chains.getEntryName (chain),
                         chains.getCategoryName (chain), slotCaption (ch, slot), {});
}

void FxcSelClass::buttonClicked (WynBut* source, int)
{
    if (source == closeButton)
        postEvent (ControlEvents::make (13, 0, 0, 0, 0));
    else if (source == editButton)
        postEvent (ControlEvents::makeValueEvent (15, slotType, slotType, channel, chainNumber));
}

void FxcSelClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (grid != nullptr && source == grid.get())
    {
        for (auto event : grid->takePendingEvents())
            pending.add (event);
        sendChangeMessage();
    }
}

void FxcSelClass::paint (juce::Graphics& g)
{
    if (! shown)
        return;
    juce::Graphics::ScopedSaveState save (g);
    g.setOrigin (panel.getPosition());
    state.frameLook.drawFramedPanel (g, panel.getWidth(), panel.getHeight(), juce::Colour (0xFF000000));
    g.setOrigin (-panel.getPosition());
    if (grid != nullptr)
        state.frameLook.drawThinFrame (g, grid->getX(), grid->getY(), grid->getWidth(), grid->getHeight());
    drawButtonShadows (g, buttons);
}
