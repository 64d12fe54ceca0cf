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

void drawLineAtBaseline (juce::Graphics& g, const juce::String& text, const juce::Font& font, int x, int baseline, int maxWidth)
{
    if (text.isEmpty() || maxWidth <= 0)
        return;
    juce::GlyphArrangement glyphs;
    glyphs.addCurtailedLineOfText (font, text, (float) x, (float) baseline, (float) maxWidth, true);
    glyphs.draw (g);
}
