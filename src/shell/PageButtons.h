#pragma once

#include "kit/WynBut.h"

class FeelAndLook;

/** A page's command button: the kit's push button (no pressed look, box height 20) with
    the page as its listener, kept in the page's list, placed at its home bounds and shown. */
WynBut& addCommandButton (juce::Component& page, juce::OwnedArray<WynBut>& buttons, wynbutListener& listener,
                          const juce::String& text, int buttonId, juce::Rectangle<int> bounds, float fontHeight = 12.0f);

/** Every button's drop shadow into the page's graphics, as the pages draw them. */
void drawButtonShadows (juce::Graphics& g, const juce::OwnedArray<WynBut>& buttons);

/** A browser page: the dark framed panel over the whole page, a thin frame round its
    grid and its buttons' shadows. */
void paintBrowserPage (juce::Graphics& g, FeelAndLook& look, const juce::Component& page, const juce::Component& grid,
                       const juce::OwnedArray<WynBut>& buttons);
