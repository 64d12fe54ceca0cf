// The keyboard drawer's and the mixer slots' images: their sizes, the pieces the painters
// take, a header band that joins itself without a seam, pressed keys that look pressed,
// and a strip whose white keys stand where the octave strip's positions put them.
#include "kit/SkinImage.h"
#include "kit/SkinTables.h"
#include "shell/ShellSkin.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

namespace
{
using namespace ShellSkin;

const SkinSizeRegistrar drawerSizes { { "KeyWhiteUp_png", whiteKeyWidth, whiteKeyHeight },
                                      { "KeyWhiteDown_png", whiteKeyWidth, whiteKeyHeight },
                                      { "KeyBlackUp_png", blackKeyWidth, blackKeyHeight },
                                      { "KeyBlackDown_png", blackKeyWidth, blackKeyHeight },
                                      { "OctaveStrip_png", octaveStripWidth, octaveStripHeight },
                                      { "DrawerBand_png", drawerBandWidth, drawerBandHeight },
                                      { "DrawerSidePanel_png", sidePanelWidth, sidePanelHeight },
                                      { "NameSlotCategory_png", nameSlotWidth, categorySlotHeight },
                                      { "NameSlotChannel_png", nameSlotWidth, channelSlotHeight } };

const SourceRectRegistrar drawerPieces ([] {
    return std::vector<SourceRectRow> {
        { "DrawerBand_png", "header band", { 0, 0, drawerBandWidth, drawerBandHeight } },
        // The side panel takes the top-left of the picture as wide as the panel is.
        { "DrawerSidePanel_png", "side panel", { 0, 0, 129, sidePanelHeight } },
        { "OctaveStrip_png", "octave strip", { 0, 0, octaveStripWidth, octaveStripHeight } },
    };
});

juce::Image drawerImage (const char* data, int size)
{
    return loadSkinImage (data, size);
}

float meanBrightness (const juce::Image& image, juce::Rectangle<int> area)
{
    double sum = 0.0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            sum += image.getPixelAt (x, y).getPerceivedBrightness();
    return (float) (sum / (double) (area.getWidth() * area.getHeight()));
}
} // namespace

TEST (DrawerSkin, TheHeaderBandJoinsItselfUnscaledAndStretched)
{
    const auto band = drawerImage (VX9Resources::DrawerBand_png, VX9Resources::DrawerBand_pngSize);
    // Every column alike: a copy beside itself and a stretched copy meet without an edge.
    for (int y = 0; y < band.getHeight(); ++y)
    {
        EXPECT_EQ (band.getPixelAt (0, y), band.getPixelAt (band.getWidth() - 1, y)) << y;
        EXPECT_EQ (band.getPixelAt (0, y), band.getPixelAt (band.getWidth() / 2, y)) << y;
        EXPECT_EQ (band.getPixelAt (0, y).getAlpha(), 255) << y;
    }
    const auto stretched = band.rescaled (drawerBandStretchedWidth, drawerBandStretchedHeight);
    for (int y = 0; y < stretched.getHeight(); y += 5)
        EXPECT_EQ (stretched.getPixelAt (2, y), stretched.getPixelAt (drawerBandStretchedWidth - 3, y)) << y;
}

TEST (DrawerSkin, PressedKeysSinkAndCatchTheLightElsewhere)
{
    struct KeyCase
    {
        const char* what;
        juce::Image up, down;
    };
    const KeyCase cases[] = {
        { "white", drawerImage (VX9Resources::KeyWhiteUp_png, VX9Resources::KeyWhiteUp_pngSize),
          drawerImage (VX9Resources::KeyWhiteDown_png, VX9Resources::KeyWhiteDown_pngSize) },
        { "black", drawerImage (VX9Resources::KeyBlackUp_png, VX9Resources::KeyBlackUp_pngSize),
          drawerImage (VX9Resources::KeyBlackDown_png, VX9Resources::KeyBlackDown_pngSize) },
    };
    for (const auto& c : cases)
    {
        const int w = c.up.getWidth(), h = c.up.getHeight();
        // The top sinks into the shade, and the lit edge moves from the left to the right.
        const juce::Rectangle<int> top (4, 2, w - 8, 40), left (1, 60, 4, h / 2), right (w - 6, 60, 4, h / 2);
        EXPECT_LT (meanBrightness (c.down, top), meanBrightness (c.up, top) - 0.03f) << c.what;
        EXPECT_LT (meanBrightness (c.down, left) - meanBrightness (c.down, right),
                   meanBrightness (c.up, left) - meanBrightness (c.up, right)) << c.what;
    }
    const auto white = cases[0].up;
    EXPECT_GT (meanBrightness (white, { 10, 100, 40, 200 }), 0.8f);
    EXPECT_LT (meanBrightness (cases[1].up, { 10, 100, 19, 100 }), 0.3f);
}

TEST (DrawerSkin, TheOctaveStripsWhiteKeysStandWhereTheStripPutsThem)
{
    const auto strip = drawerImage (VX9Resources::OctaveStrip_png, VX9Resources::OctaveStrip_pngSize);
    // The keys whose next neighbour leaves them room to show: C, D and G of every octave.
    for (int note : { 0, 2, 7, 36, 38, 43, 60, 120, 127 })
        EXPECT_GT (strip.getPixelAt (noteToStripPosition (note) + 1, 8).getPerceivedBrightness(), 0.7f) << note;
    for (int note : { 1, 3, 6, 42, 118 })
        EXPECT_LT (strip.getPixelAt (noteToStripPosition (note), 4).getPerceivedBrightness(), 0.3f) << note;
}
