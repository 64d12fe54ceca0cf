#pragma once

#include <juce_graphics/juce_graphics.h>

/** The header label of the selector pages: a light bar with rounded end caps under the
    top of a tall rounded outline, with its text centred in the bar. */
void drawHeaderLabel (juce::Graphics& g, int x, int y, int width, const juce::String& text);

struct HeaderLabelGeometry
{
    juce::Rectangle<int> leftCap, rightCap, bar, textArea;
    juce::Rectangle<float> outline;
};
/** The bar is left out when the label is too narrow to hold it between its caps. */
HeaderLabelGeometry headerLabelGeometry (int x, int y, int width);

namespace HeaderLabelLook
{
constexpr juce::uint32 barColour = 0xFFA8A8A8;
constexpr juce::uint32 outlineColour = 0xFFB1B1B1;
constexpr float outlineCorner = 12.0f;
constexpr float outlineThickness = 1.9f;
} // namespace HeaderLabelLook
