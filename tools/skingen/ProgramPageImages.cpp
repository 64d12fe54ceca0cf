// The program page's two info backgrounds. Both are stretched sideways (and the normal
// one downwards) where the page is wider than they are, so every part that is stretched
// is drawn the same along its rows: brushed by row, shaded by row, never by column.
#include "Palette.h"
#include "RaisedPlate.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "editors/program/ProgramPageSkin.h"

#include <cmath>

namespace
{
using namespace ProgramPageSkin;

/** The page's own ground, which the skins fade into where they end. */
const juce::Colour pageGround { 0xFF131313 };

/** Fills rows [y0, y1) from `top` to `bottom`, each row one colour with a little brushed
    grain of its own. */
void shadeRows (juce::Image& image, int y0, int y1, juce::Colour top, juce::Colour bottom, float grain, int seed)
{
    juce::Random random (seed);
    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);
    float previous = 0.0f;
    for (int y = y0; y < y1; ++y)
    {
        const float t = y1 - y0 > 1 ? (float) (y - y0) / (float) (y1 - y0 - 1) : 0.0f;
        // Neighbouring rows differ a little, so the grain reads as brushing, not ruling.
        const float streak = 0.5f * previous + 0.5f * (random.nextFloat() * 2.0f - 1.0f);
        previous = streak;
        auto colour = top.interpolatedWith (bottom, t);
        colour = streak >= 0.0f ? colour.interpolatedWith (juce::Colours::white, grain * streak)
                                : colour.interpolatedWith (juce::Colours::black, -grain * streak);
        for (int x = 0; x < image.getWidth(); ++x)
            data.setPixelColour (x, y, colour);
    }
}

void rowLine (juce::Graphics& g, int y, int width, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRect (0, y, width, 1);
}

/** A vertical groove between groups of controls: a dark cut with its lit edge. */
void groove (juce::Graphics& g, int x, int y0, int y1)
{
    g.setColour (Palette::recess.withAlpha (0.8f));
    g.fillRect (x, y0, 1, y1 - y0);
    g.setColour (Palette::edgeLight.withMultipliedAlpha (0.35f));
    g.fillRect (x + 1, y0, 1, y1 - y0);
}
} // namespace

VX9_SKIN_IMAGE ("ProgramPageNormal.png", normalWidth, normalHeight)
{
    shadeRows (image, 0, normalHeight, pageGround, pageGround, 0.0f, 1);
    // The top band under the display and the mix controls.
    shadeRows (image, 0, bandHeight, Palette::graphite, Palette::charcoal, 0.05f, 211);
    juce::Graphics g (image);
    rowLine (g, 0, normalWidth, Palette::edgeLight.withMultipliedAlpha (0.6f));
    rowLine (g, bandHeight - 2, normalWidth, Palette::edgeShade.withMultipliedAlpha (0.5f));
    rowLine (g, bandHeight - 1, normalWidth, Palette::recess);
    // Between the display and the level fader, and between the pan knob and the FX boxes.
    groove (g, 302, 6, bandHeight - 6);
    groove (g, 462, 6, bandHeight - 6);

    // The strip below the band: a rail that the controller cells hang under.
    shadeRows (image, stripY, stripY + stripHeight, Palette::steelDark, Palette::graphite, 0.04f, 223);
    rowLine (g, stripY, normalWidth, Palette::edgeLight);
    rowLine (g, stripY + stripHeight - 3, normalWidth, Palette::charcoal);
    rowLine (g, stripY + stripHeight - 2, normalWidth, Palette::recess.interpolatedWith (pageGround, 0.5f));
    rowLine (g, stripY + stripHeight - 1, normalWidth, pageGround);
}

VX9_SKIN_IMAGE ("ProgramPageOrgan.png", organWidth, organHeight)
{
    // Graphite at the top, fading into the page's ground where the drawbars come out.
    shadeRows (image, 0, organHeight, Palette::graphite, Palette::charcoalRaised, 0.05f, 229);
    shadeRows (image, organHeight - 40, organHeight, Palette::charcoalRaised, pageGround, 0.02f, 233);
    juce::Graphics g (image);
    rowLine (g, 0, organWidth, Palette::edgeLight.withMultipliedAlpha (0.6f));
    rowLine (g, 1, organWidth, Palette::sheen);
    // A rail above the switches' captions and a slot line where the drawbars enter.
    rowLine (g, 76, organWidth, Palette::recess);
    rowLine (g, 77, organWidth, Palette::edgeLight.withMultipliedAlpha (0.4f));
    rowLine (g, 196, organWidth, Palette::recess.withAlpha (0.7f));
    rowLine (g, 197, organWidth, Palette::edgeLight.withMultipliedAlpha (0.25f));
}
