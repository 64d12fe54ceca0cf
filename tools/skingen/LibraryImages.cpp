// The library manager's push button: a pill-shaped body whose right end is cut square, and
// an end cap that rounds it off at any button width. Drawn at twice the size they are shown.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "browsers/LibButSkin.h"

namespace
{
using namespace LibButSkin;

constexpr float libButCorner = 12.0f;

/** The whole pill, `pillWidth` wide, laid at `left` in an image of the buttons' height:
    the body draws it reaching past its right edge, the cap past its left edge, so the two
    meet without a seam. */
void drawLibButPill (juce::Image& image, float left, float pillWidth)
{
    juce::Graphics g (image);
    const juce::Rectangle<float> face (left, 3.0f, pillWidth, (float) bodyHeight - 7.0f);
    juce::Path shape;
    shape.addRoundedRectangle (face, libButCorner);
    SkinLook::dropShadow (g, shape, 3, { 1, 2 }, 0.7f);
    SkinLook::fillBrushed (g, shape, Palette::graphiteLight, Palette::charcoalRaised, 0.03f, 71);
    {
        // A sheen over the upper half, as light on a rounded face.
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (shape);
        juce::ColourGradient sheen (Palette::sheen, 0.0f, face.getY(), Palette::white.withAlpha (0.0f), 0.0f, face.getCentreY(), false);
        g.setGradientFill (sheen);
        g.fillRect (face.withHeight (face.getHeight() / 2.0f));
    }
    SkinLook::softBevel (g, shape, 2.0f, 0.5f, 0.6f);
    g.setColour (Palette::steelDark);
    g.strokePath (shape, juce::PathStrokeType (1.6f));
}
} // namespace

VX9_SKIN_IMAGE ("LibButBody.png", bodyWidth, bodyHeight)
{
    drawLibButPill (image, 1.0f, (float) bodyWidth + 2.0f * libButCorner);
    // The cap is drawn over the body's last columns; they stay clear, or the body's square
    // end would show through the cap's rounded corners.
    image.clear ({ bodyWidth - capWidth, 0, capWidth, bodyHeight });
}

VX9_SKIN_IMAGE ("LibButCap.png", capWidth, capHeight)
{
    drawLibButPill (image, (float) capWidth - 1.0f - 3.0f * libButCorner, 3.0f * libButCorner);
}
