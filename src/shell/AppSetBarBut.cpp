/*
 * Draws a fixed-size button that reports mouse releases to its change listeners.
 */
#include "AppSetBarBut.h"

AppSetBarBut::AppSetBarBut (MidiCntrState& s) : state (s)
{
    setSize (36, 36);
}

void AppSetBarBut::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xFF999999));
    for (int y : { 8, 14, 20 })
        g.fillRect (8, y, 20, 3);
}

void AppSetBarBut::mouseUp (const juce::MouseEvent&)
{
    // Set first, since listeners run inside the call below.
    code = 128;
    sendSynchronousChangeMessage();
}
