/*
 * Paints a black rectangle around an inner one, both sharing a centre.
 */
#include "BlackBackdrop.h"

juce::Rectangle<int> blackBackdropArea (int x, int y, int width, int height, int innerWidth, int innerHeight)
{
    // An odd difference leaves the extra pixel right or below: 101 around 96 starts 2 to the left.
    return { x - (width - innerWidth) / 2, y - (height - innerHeight) / 2, width, height };
}

void drawBlackBackdrop (juce::Graphics& g, int x, int y, int width, int height, int innerWidth, int innerHeight)
{
    g.setColour (juce::Colours::black);
    g.fillRect (blackBackdropArea (x, y, width, height, innerWidth, innerHeight));
}
