#include "KitFont.h"

juce::String chooseKitFontFamily (const juce::StringArray& availableFamilies)
{
    for (auto* wanted : { "Arial", "Liberation Sans" })
        if (availableFamilies.contains (wanted, true))
            return wanted;
    return juce::Font::getDefaultSansSerifFontName();
}

const juce::String& kitFontFamily()
{
    static const juce::String family = chooseKitFontFamily (juce::Font::findAllTypefaceNames());
    return family;
}

juce::Font kitFont (float height, int styleFlags)
{
    return juce::Font (kitFontFamily(), height, styleFlags);
}
