// The hub's own images: their sizes, the pieces the hub takes from them, and a footer band
// that stretches without a seam.
#include "kit/SkinImage.h"
#include "kit/SkinTables.h"
#include "shell/ShellSkin.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

namespace
{
const SkinSizeRegistrar sizes { { "ShellLogo_png", ShellSkin::logoWidth, ShellSkin::logoHeight },
                                { "ShellFooter_png", ShellSkin::footerWidth, ShellSkin::footerHeight } };

const SourceRectRegistrar pieces ([] {
    const auto band = ShellSkin::footerBand;
    return std::vector<SourceRectRow> {
        { "ShellLogo_png", "logo", { 0, 0, ShellSkin::logoWidth, ShellSkin::logoHeight } },
        { "ShellFooter_png", "footer band", { band.x, band.y, band.width, band.height } },
    };
});
} // namespace

TEST (ShellSkin, TheFooterBandIsOneColourAlongEachRowAndTheLogoHasLettering)
{
    const auto footer = loadSkinImage (VX9Resources::ShellFooter_png, VX9Resources::ShellFooter_pngSize);
    const auto band = ShellSkin::footerBand;
    for (int y = band.y; y < band.y + band.height; ++y)
        for (int x = band.x; x < band.x + band.width; ++x)
            EXPECT_EQ (footer.getPixelAt (x, y), footer.getPixelAt (band.x, y)) << x << " " << y;
    EXPECT_EQ (footer.getPixelAt (0, band.y).getAlpha(), 255);

    // Scaled to the size the hub draws it at, the wordmark still has both lit and clear
    // columns all along, not a blur.
    const auto logo = loadSkinImage (VX9Resources::ShellLogo_png, VX9Resources::ShellLogo_pngSize)
                          .rescaled (ShellSkin::logoShownWidth, ShellSkin::logoShownHeight, juce::Graphics::highResamplingQuality);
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
