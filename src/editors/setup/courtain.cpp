/*
 * Tints whatever lies beneath it and turns a press into a change message.
 */
#include "courtain.h"

courtain::courtain()
{
    setOpaque (false);
}

void courtain::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (fillColour));
}

void courtain::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}
