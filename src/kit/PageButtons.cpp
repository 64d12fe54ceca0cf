/*
 * Makes a page's push buttons and paints their shadows. The overload taking a reference forwards
 * to the pointer one, which does the work, and both jobs go through the list that owns the
 * buttons.
 */
#include "PageButtons.h"

WynBut& addCommandButton (juce::Component& page, juce::OwnedArray<WynBut>& buttons, wynbutListener& listener,
                          const juce::String& text, int buttonId, juce::Rectangle<int> bounds, float fontHeight)
{
    return addCommandButton (page, buttons, &listener, text, buttonId, bounds, fontHeight);
}

WynBut& addCommandButton (juce::Component& page, juce::OwnedArray<WynBut>& buttons, wynbutListener* listener,
                          const juce::String& text, int buttonId, juce::Rectangle<int> bounds, float fontHeight)
{
    auto* button = buttons.add (new WynBut (text, buttonId, true, fontHeight, 20));
    if (listener != nullptr)
        button->addListener (listener);
    button->setHomeBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    // The page only shows the button and does not own it: the returned reference lasts as long as
    // the list keeps it.
    page.addAndMakeVisible (button);
    return *button;
}

void drawButtonShadows (juce::Graphics& g, const juce::OwnedArray<WynBut>& buttons)
{
    for (auto* button : buttons)
        button->drawDropShadow (g, 0, 0, 2.0f, 3.0f);
}
