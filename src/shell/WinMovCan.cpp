#include "WinMovCan.h"

WinMovCan::WinMovCan (bool three, bool secondFlag, bool quit)
    : threeButtons (three && secondFlag), quitDirectly (quit)
{
    setSize (threeButtons ? 54 : 17, 30);
}

void WinMovCan::paint (juce::Graphics& g)
{
    // Until the caption sprite is drawn: one dark zone per button.
    const int zones = threeButtons ? 3 : 1;
    const float w = (float) getWidth() / (float) zones;
    g.setColour (juce::Colour (0xFF2A2D31));
    for (int i = 0; i < zones; ++i)
        g.fillRoundedRectangle ((float) i * w + 1.0f, 1.0f, w - 2.0f, (float) getHeight() - 2.0f, 3.0f);
}
