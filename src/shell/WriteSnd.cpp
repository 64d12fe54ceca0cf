#include "WriteSnd.h"
#include "PageParking.h"
#include "PageButtons.h"
#include "link/MidiCntrState.h"

WriteSnd::WriteSnd (MidiCntrState& s, int kind, int number, int ch)
    : state (s), objectKind (kind), objectNumber (number), channel (ch)
{
    cancelButton = &addCommandButton (*this, buttons, *this, "CANCEL", 1113, { 474, 304, 80, 36 });
}

void WriteSnd::showAt (int x, int width, int kind)
{
    setBounds (x, 0, width, 768);
    requestKind = kind;
    const int dx = (width - 80 - 274 - 100) / 2;
    cancelButton->setPosition (474 + dx, 414);
    setVisible (true);
    keepInFront (*this);
}

void WriteSnd::buttonClicked (WynBut* source, int)
{
    if (source == cancelButton)
        postEvent (ControlEvents::make (13, 0, 0, 0, 0));
}

void WriteSnd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xCC221E1F));
    state.frameLook.drawDarkFramedPanel (g, 50, 50, getWidth() - 100, 690);
    drawButtonShadows (g, buttons);
}
