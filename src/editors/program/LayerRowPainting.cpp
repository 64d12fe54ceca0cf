/*
 * Draws the outline, key strip and name plate of a layer row and picks the name it shows. Nothing
 * is stored here: the rows load the two pictures once and hand them back at each paint.
 */
#include "LayerRowPainting.h"
#include "ProgramPanelSkin.h"
#include "kit/KitPaintCache.h"
#include "kit/SkinImage.h"

#include "VX9Resources.h"

void LayerRowPainting::drawOutline (juce::Graphics& g, int width, int height)
{
    g.setColour (juce::Colour (outlineColour));
    g.drawRect (0, 0, width, height, 1);
    g.drawLine (0.0f, 1.0f, 0.0f, (float) height);
    g.drawLine (1.0f, 0.0f, 1.0f, (float) height);
}

void LayerRowPainting::drawKeyRange (juce::Graphics& g, const juce::Image& keys, int x, int y, int low, int high)
{
    using namespace ProgramPanelSkin;
    constexpr int height = layerKeysHeight;
    // The picture is drawn at the size the row shows it: one pixel for one.
    if (keys.isValid())
        g.drawImageAt (keys, x, y);
    // The high key itself stays bright, so the right shade starts at the left edge of the next
    // key; a high key of 127 asks for position 128.
    const int xLow = layerKeyX (low), xHigh = layerKeyX (high + 1);
    g.setColour (juce::Colour (shadeColour));
    g.fillRect (x, y, xLow, height);
    // The right shade ends with the strip.
    g.fillRect (x + xHigh, y, layerKeysWidth - xHigh, height);
}

void LayerRowPainting::drawNamePlate (juce::Graphics& g, const juce::Image& plate, juce::Rectangle<int> area)
{
    kitScaledPieces().drawScaled (g, plate, { 0, 0, 160, 38 }, area);
}

juce::String LayerRowPainting::shownName (const juce::String& layerName, const juce::String& keyMapText)
{
    // The placeholder must match exactly. Trimming only tests for a blank name, so a real name
    // keeps its spaces.
    if (layerName == "LayerNameHere0123456" || layerName.trim().isEmpty())
        return keyMapText;
    return layerName;
}

juce::Image LayerRowPainting::keyboardImage()
{
    return loadSkinImage (VX9Resources::LayerKeys_png, VX9Resources::LayerKeys_pngSize);
}

juce::Image LayerRowPainting::namePlateImage()
{
    return loadSkinImage (VX9Resources::LayerNamePlate_png, VX9Resources::LayerNamePlate_pngSize);
}
