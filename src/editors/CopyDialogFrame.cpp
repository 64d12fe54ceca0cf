#include "CopyDialogFrame.h"
#include "shell/PageParking.h"
#include "kit/KitFont.h"
#include "shell/PageButtons.h"
#include "link/MidiCntrState.h"

CopyDialogFrame::CopyDialogFrame (MidiCntrState& s, ObjBank& bank, const Layout& l) : state (s), layout (l)
{
    setOpaque (true);
    addCommandButton (*this, buttons, *this, "CLOSE", 1111, layout.close);
    list = std::make_unique<WynGrid> (bank);
    const int widths[] = { 50, 180 };
    list->setColumnWidths (widths, 2);
    list->setDefaultLayout();
    list->setDefaultColours();
    list->setHomeBounds (0, layout.list.getWidth(), layout.list.getHeight());
    list->moveFromHome (layout.list.getX(), layout.list.getY());
    list->addChangeListener (this);
    addAndMakeVisible (*list);
}

CopyDialogFrame::~CopyDialogFrame()
{
    list->removeChangeListener (this);
}

void CopyDialogFrame::listAll()
{
    list->setFilter (0, 4);
}

void CopyDialogFrame::showAt (int x, int y, int width, int height)
{
    open = true;
    setBounds (x + (width - panelWidth) / 2, y + (height - panelHeight) / 2, panelWidth, panelHeight);
    setVisible (true);
    keepInFront (*this);
}

void CopyDialogFrame::buttonClicked (WynBut*, int buttonId)
{
    if (buttonId == 1111 || buttonId == 1113)
        sendChangeMessage();
}

void CopyDialogFrame::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Choosing a source shows what it holds, to copy from, once that is built; until then
    // the list's events are taken and dropped.
    if (source == list.get())
        list->takePendingEvents();
}

void CopyDialogFrame::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (layout.fill));
    state.frameLook.drawThinFrame (g, list->getX(), list->getY(), list->getWidth(), list->getHeight());
    g.setColour (juce::Colour (0xFFEEEEEE));
    g.setFont (kitFont (14.0f, juce::Font::bold));
    g.drawText (getTitle(), layout.title, juce::Justification::centredLeft, false);
    drawButtonShadows (g, buttons);
}
