#pragma once

#include <juce_graphics/juce_graphics.h>

/** The raised and sunk plates of the small controls' pictures, in the common look. */
namespace RaisedPlate
{
/** A raised plate over `area`: brushed from `top` to `bottom`, bevelled `bevel` wide and
    outlined in the recess colour. Returns its outline. */
juce::Path draw (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour top, juce::Colour bottom,
                 float grain, int seed, float bevel);

/** A well sunk into a plate: recess-dark with an inner shadow and a lower lip that
    catches the light. */
void sink (juce::Graphics& g, juce::Rectangle<float> area, float corner);
} // namespace RaisedPlate
