#include "KitFont.h"

#include <future>

namespace
{
juce::String lookUpKitFontFamily()
{
    // Only the two families the faces are laid out for are asked after, not every family installed.
    return chooseKitFontFamily ([] (const juce::String& wanted) { return ! juce::Font::findAllTypefaceStyles (wanted).isEmpty(); });
}

std::shared_future<juce::String>& familyChoice()
{
    static std::shared_future<juce::String> choice;
    return choice;
}
} // namespace

juce::String chooseKitFontFamily (const std::function<bool (const juce::String&)>& isAvailable)
{
    for (auto* wanted : { "Arial", "Liberation Sans" })
        if (isAvailable (wanted))
            return wanted;
    return juce::Font::getDefaultSansSerifFontName();
}

juce::String chooseKitFontFamily (const juce::StringArray& availableFamilies)
{
    return chooseKitFontFamily ([&availableFamilies] (const juce::String& family) { return availableFamilies.contains (family, true); });
}

void startChoosingKitFontFamily()
{
    if (! familyChoice().valid())
        familyChoice() = std::async (std::launch::async, lookUpKitFontFamily).share();
}

const juce::String& kitFontFamily()
{
    static const juce::String family = familyChoice().valid() ? familyChoice().get() : lookUpKitFontFamily();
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
    // The blanks that pad a name would stand before the ellipsis of a cut one.
    juce::GlyphArrangement glyphs;
    glyphs.addCurtailedLineOfText (font, text.trimEnd(), (float) x, (float) baseline, (float) maxWidth, true);
    glyphs.draw (g);
}
