#include "KitFont.h"

namespace
{
juce::String lookUpKitFontFamily()
{
    // Only the two families the faces are laid out for are asked after, not every family installed.
    return chooseKitFontFamily ([] (const juce::String& wanted) { return ! juce::Font::findAllTypefaceStyles (wanted).isEmpty(); });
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

const juce::String& kitFontFamily()
{
    // Chosen here, on the message thread: the framework's list of typefaces is made for one
    // thread, so a worker reading it would leave the window nothing to draw text with but a
    // wait for that worker.
    static const juce::String family = lookUpKitFontFamily();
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
