#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the layer rows of the editor and of the copy dialog draw alike. */
namespace LayerRowPainting
{
constexpr juce::uint32 outlineColour = 0xFF4A4A5C;
constexpr juce::uint32 shadeColour = 0x66000000;
constexpr juce::uint32 numberColour = 0xFFDDDDDD;

/** The row's outline, its left edge two pixels wide. */
void drawOutline (juce::Graphics& g, int width, int height);
/** The keyboard strip at (x, y), 301 x 14, dark outside the keys low ... high. */
void drawKeyRange (juce::Graphics& g, const juce::Image& keys, int x, int y, int low, int high);
/** The plate's top-left 160 x 38 into `area`. */
void drawNamePlate (juce::Graphics& g, const juce::Image& plate, juce::Rectangle<int> area);
/** The layer's name, or the key map's text when the name is the placeholder or blank. */
juce::String shownName (const juce::String& layerName, const juce::String& keyMapText);

/** The pictures (the image cache decodes each once). */
juce::Image keyboardImage();
juce::Image namePlateImage();
} // namespace LayerRowPainting
