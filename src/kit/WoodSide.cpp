/*
 * Paints the side panel from a stretched copy of its picture. paint calls prepare first, which
 * remakes the copy only when the size differs from the last one, so calling prepare early just
 * moves that work forward.
 */
#include "WoodSide.h"
#include "SkinImage.h"

#include "ScrollKeysSkin.h"

#include "VX9Resources.h"

WoodSide::WoodSide (juce::uint8 whichSide) : side (whichSide)
{
    setOpaque (true);
}

void WoodSide::paint (juce::Graphics& g)
{
    if (getWidth() <= 0 || getHeight() <= 0)
        return;
    prepare (getWidth(), getHeight());
    g.drawImageAt (stretched, 0, 0);
}

void WoodSide::prepare (int width, int height)
{
    if (width <= 0 || height <= 0 || (stretched.getWidth() == width && stretched.getHeight() == height))
        return;
    // Decoded when first needed: the panels are built before the splash's first paint.
    if (! panel.isValid())
        panel = loadSkinImage (VX9Resources::WoodSide_png, VX9Resources::WoodSide_pngSize);
    stretched = juce::Image (juce::Image::RGB, width, height, true);
    juce::Graphics sg (stretched);
    // drawImage takes its opacity from the current colour, so an opaque one draws the picture at
    // full strength.
    sg.setColour (juce::Colours::black);
    sg.drawImage (panel, 0, 0, width, height, 0, 0, ScrollKeysSkin::sidePanelWidth, ScrollKeysSkin::sidePanelHeight);
}
