#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>

/** The one font of the user interface, by height and style (juce::Font::plain, bold,
    italic). Text is laid out for "Arial"; where that is missing the metric-compatible
    "Liberation Sans" takes its place, so captions keep the widths their boxes are sized
    for; failing both, the framework's default sans. */
juce::Font kitFont (float height, int styleFlags = juce::Font::plain);

/** The family that kitFont uses, chosen once from the system's typefaces on first use.
    Message thread. */
const juce::String& kitFontFamily();

/** The choice itself, from a list of available family names or by asking after each. */
juce::String chooseKitFontFamily (const juce::StringArray& availableFamilies);
juce::String chooseKitFontFamily (const std::function<bool (const juce::String&)>& isAvailable);

/** A single line at a baseline, shortened with an ellipsis to fit maxWidth, as the lists
    draw their names. */
void drawLineAtBaseline (juce::Graphics& g, const juce::String& text, const juce::Font& font, int x, int baseline, int maxWidth);
