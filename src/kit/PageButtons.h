#pragma once

#include "WynBut.h"

/** A page's command button: the kit's push button (no pressed look, box height 20) with
    the page as its listener, kept in the page's list, placed at its home bounds and shown. */
WynBut& addCommandButton (juce::Component& page, juce::OwnedArray<WynBut>& buttons, wynbutListener& listener,
                          const juce::String& text, int buttonId, juce::Rectangle<int> bounds, float fontHeight = 12.0f);
/** The same with no listener when `listener` is null: for a panel whose owner registers. */
WynBut& addCommandButton (juce::Component& page, juce::OwnedArray<WynBut>& buttons, wynbutListener* listener,
                          const juce::String& text, int buttonId, juce::Rectangle<int> bounds, float fontHeight = 12.0f);

/** Every button's drop shadow into the page's graphics, as the pages draw them. */
void drawButtonShadows (juce::Graphics& g, const juce::OwnedArray<WynBut>& buttons);
