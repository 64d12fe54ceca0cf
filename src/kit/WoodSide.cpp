#include "WoodSide.h"
#include "SkinImage.h"

#include "ScrollKeysSkin.h"

#include "VX9Resources.h"

WoodSide::WoodSide (juce::uint8 whichSide)
    : side (whichSide),
      panel (loadSkinImage (VX9Resources::WoodSide_png, VX9Resources::WoodSide_pngSize))
{
    setOpaque (true);
}

void WoodSide::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;
    if (stretched.getWidth() != getWidth() || stretched.getHeight() != getHeight())
    {
        stretched = juce::Image (juce::Image::RGB, getWidth(), getHeight(), true);
        juce::Graphics sg (stretched);
        sg.setColour (juce::Colours::black);
        sg.drawImage (panel, 0, 0, getWidth(), getHeight(), 0, 0, ScrollKeysSkin::sidePanelWidth, ScrollKeysSkin::sidePanelHeight);
    }
    g.drawImageAt (stretched, 0, 0);
}
