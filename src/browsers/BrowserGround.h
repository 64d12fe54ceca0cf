#pragma once

#include "kit/FeelAndLook.h"

/** The browsers' ground: the dark framed panel over the whole page and the thin frame around
    the grid. It covers every pixel. The browsers compose it into their faces, so the panel
    is painted in place rather than kept as a picture of its own. */
inline void drawBrowserGround (juce::Graphics& g, FeelAndLook& look, int width, int height, juce::Rectangle<int> gridFrame)
{
    g.fillAll (juce::Colour (0xFF191919));
    look.paintDarkFramedPanel (g, 0, 0, width, height);
    look.drawThinFrame (g, gridFrame.getX(), gridFrame.getY(), gridFrame.getWidth(), gridFrame.getHeight());
}
