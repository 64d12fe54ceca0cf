/*
 * Checks how the kit picks its font, first by feeding made-up family lists to the chooser, then by
 * asking for the family and a font on the running machine. The second test therefore passes only
 * where Arial or Liberation Sans is installed.
 */
#include "kit/KitFont.h"

#include <gtest/gtest.h>

TEST (KitFont, PrefersArialThenLiberationSansThenTheDefaultSans)
{
    const auto fallback = juce::Font::getDefaultSansSerifFontName();
    // Arial wins even when it is not first in the list, and "Liberation Sans Narrow" must not pass
    // for Liberation Sans, so names have to match whole.
    const struct
    {
        juce::StringArray families;
        juce::String chosen;
    } rows[] = {
        { { "DejaVu Sans", "Arial", "Liberation Sans" }, "Arial" },
        { { "DejaVu Sans", "Liberation Sans", "Liberation Serif" }, "Liberation Sans" },
        { { "DejaVu Sans", "Liberation Sans Narrow", "Noto Sans" }, fallback },
        { {}, fallback },
    };
    for (const auto& r : rows)
        EXPECT_EQ (chooseKitFontFamily (r.families), r.chosen) << r.families.joinIntoString (", ");
}

TEST (KitFont, ResolvesToAMetricCompatibleFamilyHere)
{
    const auto& family = kitFontFamily();
    EXPECT_TRUE (family == "Arial" || family == "Liberation Sans") << family;
    const auto font = kitFont (12.0f, juce::Font::bold);
    EXPECT_EQ (font.getTypefaceName(), family);
    EXPECT_FLOAT_EQ (font.getHeight(), 12.0f);
    EXPECT_TRUE (font.isBold());
    // The typeface is found, not swapped for another one with other widths.
    EXPECT_EQ (font.getTypefacePtr()->getName(), family);
}
