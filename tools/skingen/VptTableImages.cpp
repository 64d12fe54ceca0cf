// The parameter table's glass. The grid draws it twice, under its texts and over them, and
// rules its own white lines across it; so the glass carries slanting reflections that those
// lines cross, and stays calm in the middle of each row, where a text stands.
#include "Palette.h"
#include "SkinRegistry.h"
#include "editors/program/VptSkin.h"

#include <cmath>

namespace
{
using namespace VptSkin;

/** 0 in the middle band of a row, rising to 1 at the row's edges. */
float rowEdgeWeight (int y)
{
    const float t = (float) (y % rowPitch) / (float) (rowPitch - 1);
    const float fromCentre = std::abs (t - 0.5f) * 2.0f;
    return juce::jlimit (0.0f, 1.0f, (fromCentre - 0.45f) / 0.55f);
}
} // namespace

VX9_SKIN_IMAGE ("VptTableGlass.png", glassWidth, glassHeight)
{
    {
        juce::Graphics g (image);
        // Deep glass, lit a little more at the top, as the panels are.
        g.setGradientFill (juce::ColourGradient (Palette::accentTrack.interpolatedWith (Palette::charcoal, 0.45f), 0.0f, 0.0f,
                                                 Palette::recess, 0.0f, (float) glassHeight, false));
        g.fillAll();
        // The broad sheen of the top-left light across the upper part.
        g.setGradientFill (juce::ColourGradient (Palette::sheen, 0.0f, 0.0f, juce::Colours::transparentWhite,
                                                 (float) glassWidth * 0.55f, (float) glassHeight * 0.45f, false));
        g.fillRect (0, 0, glassWidth, glassHeight);
    }

    // Slanting reflections, thinned out to nothing where the texts of a row stand.
    juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);
    juce::Random random (331);
    float streaks[16];
    for (auto& s : streaks)
        s = random.nextFloat();
    for (int y = 0; y < glassHeight; ++y)
    {
        const float edge = rowEdgeWeight (y);
        for (int x = 0; x < glassWidth; ++x)
        {
            // Bands one above another along the diagonal, each of its own strength.
            const float along = (float) (x + y * 2) / 46.0f;
            const int band = (int) along & 15;
            const float inBand = along - std::floor (along);
            const float line = std::pow (std::sin (inBand * juce::MathConstants<float>::pi), 12.0f);
            const float strength = line * streaks[band] * (0.10f + 0.22f * edge);
            if (strength <= 0.0f)
                continue;
            const auto c = data.getPixelColour (x, y);
            data.setPixelColour (x, y, c.interpolatedWith (Palette::accentPale, strength));
        }
        // A faint lit lip at each row's top and a shade at its foot give the glass its depth.
        if (y % rowPitch == 1 || y % rowPitch == rowPitch - 2)
            for (int x = 0; x < glassWidth; ++x)
            {
                const auto c = data.getPixelColour (x, y);
                data.setPixelColour (x, y, y % rowPitch == 1 ? c.interpolatedWith (Palette::white, 0.06f)
                                                             : c.interpolatedWith (Palette::black, 0.25f));
            }
    }
}
