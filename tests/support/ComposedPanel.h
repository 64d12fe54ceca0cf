#pragma once

#include "kit/FeelAndLook.h"

/** A panel painted from `pieces` into an opaque image of its own size, to look at its pixels. */
inline juce::Image composedPanel (const FeelAndLook::PanelPieces& pieces, int width, int height, juce::Colour fill, bool withBand,
                                  float overlayOpacity)
{
    juce::Image panel (juce::Image::RGB, juce::jmax (1, width), juce::jmax (1, height), true);
    juce::Graphics g (panel);
    FeelAndLook::paintPanel (g, pieces, width, height, fill, withBand, overlayOpacity);
    return panel;
}
