/*
 * Paints the raised and sunk shapes that other pictures are built from, with SkinLook doing the
 * brushing, bevel and shadow. Both functions leave their last colour or gradient set in the
 * caller's Graphics.
 */
#include "RaisedPlate.h"

#include "Palette.h"
#include "SkinLook.h"

namespace RaisedPlate
{
juce::Path draw (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour top, juce::Colour bottom,
                 float grain, int seed, float bevel)
{
    juce::Path plate;
    plate.addRoundedRectangle (area, corner);
    SkinLook::fillBrushed (g, plate, top, bottom, grain, seed);
    SkinLook::softBevel (g, plate, bevel, 0.45f, 0.6f);
    g.setColour (Palette::recess);
    g.strokePath (plate, juce::PathStrokeType (1.0f));
    return plate;
}

void sink (juce::Graphics& g, juce::Rectangle<float> area, float corner)
{
    juce::Path well;
    well.addRoundedRectangle (area, corner);
    g.setColour (Palette::recess);
    g.fillPath (well);
    SkinLook::innerShadow (g, well, 2, { 1, 1 }, 0.9f);
    juce::Path lip;
    // Growing the outline and its radius by half a pixel puts the 1-pixel stroke wholly outside
    // the well, so a well needs one free pixel around it.
    lip.addRoundedRectangle (area.expanded (0.5f), corner + 0.5f);
    juce::ColourGradient edge (Palette::black.withAlpha (0.6f), 0.0f, area.getY(), Palette::steel.withAlpha (0.45f), 0.0f, area.getBottom(), false);
    g.setGradientFill (edge);
    g.strokePath (lip, juce::PathStrokeType (1.0f));
}
} // namespace RaisedPlate
