#include "RecTrn.h"
#include "PageButtons.h"
#include "link/MidiCntrState.h"

RecTrn::RecTrn (MidiCntrState& s) : state (s)
{
    addCommandButton (*this, buttons, *this, "CLOSE", 1111, { 660, 240, 100, 30 }, 16.0f);
}

void RecTrn::showPanel (int m, int width, int height)
{
    mode = m;
    setBounds (0, 64, width, height);
    setVisible (true);
}

void RecTrn::buttonClicked (WynBut*, int buttonId)
{
    if (buttonId == 1111)
    {
        resultCode = 1111;
        sendChangeMessage();
    }
}

void RecTrn::paint (juce::Graphics& g)
{
    state.frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0xFF000000));
    drawButtonShadows (g, buttons);
}
