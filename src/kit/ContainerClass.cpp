/*
 * Fills its bounds with one opaque colour; callers set only x and width.
 */
#include "ContainerClass.h"

ContainerClass::ContainerClass()
{
    setOpaque (true);
    setVisible (true);
}

void ContainerClass::place (int x, int width)
{
    setBounds (x, 14, width, 730);
}

void ContainerClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (fillColour));
}
