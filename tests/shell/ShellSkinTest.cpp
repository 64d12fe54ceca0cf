// The hub's own images: their sizes, the pieces the hub takes from them, and a footer band
// that stretches without a seam.
#include "kit/SkinImage.h"
#include "kit/SkinTables.h"
#include "shell/ShellSkin.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

namespace
{
// Copies the skin's plain band into the rectangle type that the rows below take, with nothing
// rounded or shifted.
juce::Rectangle<int> shellSkinRect (ShellSkin::Band b)
{
    return { b.x, b.y, b.width, b.height };
}

// Built at namespace scope, so the four rows are registered by static initialisation and not by a
// test in this suite.
const SkinSizeRegistrar sizes { { "ShellLogo_png", ShellSkin::logoWidth, ShellSkin::logoHeight },
                                { "ShellFooter_png", ShellSkin::footerWidth, ShellSkin::footerHeight },
                                { "CaptionButtons_png", ShellSkin::captionWidth, ShellSkin::captionHeight },
                                { "AboutBackground_png", ShellSkin::aboutWidth, ShellSkin::aboutHeight } };

// The rows name regions in pixels of the source picture. The trailing true stands only on the
// three hover rows, whose rectangles run past the sprite; the other rows leave it out.
const SourceRectRegistrar pieces ([] {
    const auto band = ShellSkin::footerBand;
    return std::vector<SourceRectRow> {
        { "ShellLogo_png", "logo", { 0, 0, ShellSkin::logoWidth, ShellSkin::logoHeight } },
        { "ShellFooter_png", "footer band", { band.x, band.y, band.width, band.height } },
        { "CaptionButtons_png", "caption strip", shellSkinRect (ShellSkin::captionStrip) },
        { "CaptionButtons_png", "close-only", shellSkinRect (ShellSkin::closeOnly) },
        // The hover pieces reach two rows past the sprite; the painter leaves those out.
        { "CaptionButtons_png", "minimise hover", shellSkinRect (ShellSkin::minimiseHover), true },
        { "CaptionButtons_png", "full-screen hover", shellSkinRect (ShellSkin::fullScreenHover), true },
        { "CaptionButtons_png", "quit hover", shellSkinRect (ShellSkin::quitHover), true },
        { "AboutBackground_png", "About picture", { 0, 0, ShellSkin::aboutWidth, ShellSkin::aboutHeight } },
    };
});
} // namespace

TEST (ShellSkin, TheFooterBandIsOneColourAlongEachRowAndTheLogoHasLettering)
{
    const auto footer = loadSkinImage (VX9Resources::ShellFooter_png, VX9Resources::ShellFooter_pngSize);
    const auto band = ShellSkin::footerBand;
    // Each pixel is compared with the first one of its own row, so rows may differ from each
    // other, as in a vertical gradient, but no row may change sideways. That is what lets the band
    // be stretched to any width.
    for (int y = band.y; y < band.y + band.height; ++y)
        for (int x = band.x; x < band.x + band.width; ++x)
            EXPECT_EQ (footer.getPixelAt (x, y), footer.getPixelAt (band.x, y)) << x << " " << y;
    EXPECT_EQ (footer.getPixelAt (0, band.y).getAlpha(), 255);

    // Scaled to the size the hub draws it at, the wordmark still has both lit and clear
    // columns all along, not a blur.
    const auto logo = loadSkinImage (VX9Resources::ShellLogo_png, VX9Resources::ShellLogo_pngSize)
                          .rescaled (ShellSkin::logoShownWidth, ShellSkin::logoShownHeight, juce::Graphics::highResamplingQuality);
    // A column is judged by its strongest pixel: above 200 it is lit, below 60 it is clear, and
    // from 60 to 200 it counts as neither. A blurred wordmark would push its columns into that
    // middle range and both counts would drop.
    int litColumns = 0, clearColumns = 0;
    for (int x = 0; x < logo.getWidth(); ++x)
    {
        int maxAlpha = 0;
        for (int y = 0; y < logo.getHeight(); ++y)
            maxAlpha = juce::jmax (maxAlpha, (int) logo.getPixelAt (x, y).getAlpha());
        litColumns += maxAlpha > 200 ? 1 : 0;
        clearColumns += maxAlpha < 60 ? 1 : 0;
    }
    EXPECT_GT (litColumns, 100);
    EXPECT_GT (clearColumns, 20);
}

TEST (ShellSkin, EveryCaptionZoneHasAGlyphAndAHoverLookAndTheAboutPictureIsCalmBehindItsTexts)
{
    const auto sprite = loadSkinImage (VX9Resources::CaptionButtons_png, VX9Resources::CaptionButtons_pngSize);
    for (const auto zone : { ShellSkin::minimiseHover, ShellSkin::fullScreenHover, ShellSkin::quitHover })
    {
        // Both counts start again for each zone, so a zone with a good glyph cannot make up for an
        // empty one.
        int lit = 0, changed = 0;
        // The strip's last row is left out of the comparison.
        for (int y = 0; y < ShellSkin::captionStripHeight - 1; ++y)
            for (int x = zone.x; x < zone.x + zone.width; ++x)
            {
                // The hover look sits in the same sprite, captionHoverY rows further down at the
                // same x, so one coordinate pair reads both states.
                const auto normal = sprite.getPixelAt (x, y), hover = sprite.getPixelAt (x, y + ShellSkin::captionHoverY);
                lit += normal.getBrightness() > 0.5f ? 1 : 0;
                changed += normal != hover ? 1 : 0;
            }
        EXPECT_GT (lit, 6) << zone.x;
        EXPECT_GT (changed, 50) << zone.x;
    }

    // Where the version label and the link stand the picture is nearly one tone, and its
    // title is lettered in light strokes.
    const auto about = loadSkinImage (VX9Resources::AboutBackground_png, VX9Resources::AboutBackground_pngSize);
    // The extremes start the wrong way round, so the first pixel read replaces both.
    float lowest = 1.0f, highest = 0.0f;
    for (int y = 28; y < 84; ++y)
        for (int x = 45; x < 205; ++x)
        {
            const float b = about.getPixelAt (x, y).getBrightness();
            lowest = juce::jmin (lowest, b);
            highest = juce::jmax (highest, b);
        }
    // The limit is on the spread over the 160 x 56 pixels, not on the brightness itself: a light
    // or a dark ground both pass.
    EXPECT_LT (highest - lowest, 0.05f);
    int bright = 0;
    // This area holds 82400 pixels, so 2000 bright ones are about 2.4 percent, enough for thin
    // strokes.
    for (int y = 250; y < 350; ++y)
        for (int x = 100; x < 924; ++x)
            bright += about.getPixelAt (x, y).getBrightness() > 0.7f ? 1 : 0;
    EXPECT_GT (bright, 2000);
}
