#pragma once

#include <juce_graphics/juce_graphics.h>

/** Fills a black rectangle of width x height centred on the inner rectangle
    (x, y, innerWidth, innerHeight). */
void drawBlackBackdrop (juce::Graphics& g, int x, int y, int width, int height, int innerWidth, int innerHeight);

/** Its area: (x - (width - innerWidth) / 2, y - (height - innerHeight) / 2, width, height),
    halved in integer division. */
juce::Rectangle<int> blackBackdropArea (int x, int y, int width, int height, int innerWidth, int innerHeight);
