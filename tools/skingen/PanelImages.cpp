// The framed-panel and thin-frame pieces, the page plate and the header label's end caps.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "kit/KitBaseSkin.h"

#include <cmath>
#include <functional>

namespace
{
using namespace KitBaseSkin;

/** Depth inward from the outer border of a rounded rectangle (negative outside), and the
    light that the border's facing catches there: +1 facing up, +0.7 left, -1 down, -0.7 right. */
struct Border
{
    float depth;
    float light;
};

Border roundedBorder (juce::Rectangle<float> outer, float radius, float px, float py)
{
    const float hx = outer.getWidth() / 2.0f - radius, hy = outer.getHeight() / 2.0f - radius;
    const float qx = std::abs (px - outer.getCentreX()) - hx, qy = std::abs (py - outer.getCentreY()) - hy;
    const float ox = juce::jmax (qx, 0.0f), oy = juce::jmax (qy, 0.0f);
    const float outside = std::hypot (ox, oy) + juce::jmin (juce::jmax (qx, qy), 0.0f) - radius;
    // The outward normal of the nearest border point.
    float nx = 0.0f, ny = 0.0f;
    if (ox > 0.0f || oy > 0.0f)
    {
        const float len = std::hypot (ox, oy);
        nx = ox / len;
        ny = oy / len;
    }
    else if (qx > qy)
        nx = 1.0f;
    else
        ny = 1.0f;
    nx *= px < outer.getCentreX() ? -1.0f : 1.0f;
    ny *= py < outer.getCentreY() ? -1.0f : 1.0f;
    return { -outside, -ny - 0.7f * nx };
}

/** Renders `colourAt (x, y)` with 4 x 4 samples a pixel; a sample may be transparent. */
void renderSampled (juce::Image& image, const std::function<juce::Colour (float, float)>& colourAt)
{
    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                {
                    const auto c = colourAt ((float) x + ((float) sx + 0.5f) / 4.0f, (float) y + ((float) sy + 0.5f) / 4.0f);
                    const float ca = c.getFloatAlpha();
                    r += c.getFloatRed() * ca;
                    g += c.getFloatGreen() * ca;
                    b += c.getFloatBlue() * ca;
                    a += ca;
                }
            data.setPixelColour (x, y, a > 0.0f ? juce::Colour::fromFloatRGBA (r / a, g / a, b / a, a / 16.0f) : juce::Colours::transparentBlack);
        }
}

juce::Colour lit (juce::Colour c, float light, float up, float down)
{
    return light >= 0.0f ? c.interpolatedWith (Palette::specular, up * light) : c.interpolatedWith (Palette::black, -down * light);
}

/** The framed panel's bezel: an outline, a lit lip and a sloped face down to the band. */
juce::Colour panelBezel (Border b, bool sunken)
{
    if (b.depth < 0.0f)
        return juce::Colours::transparentBlack;
    const float light = sunken ? -b.light : b.light;
    if (b.depth < 1.0f)
        return Palette::recess;
    if (b.depth < 2.0f)
        return lit (Palette::steelDark, light, 0.45f, 0.55f);
    if (b.depth < 5.0f)
        return lit (Palette::graphiteLight.interpolatedWith (Palette::charcoal, (b.depth - 2.0f) / 3.0f), light, 0.22f, 0.45f);
    return Palette::charcoalDeep.interpolatedWith (Palette::recess, juce::jlimit (0.0f, 1.0f, 7.0f - b.depth) * 0.6f);
}

/** A piece of the framed panel's border: the window (wx, wy) of a large virtual panel. */
void drawPanelPiece (juce::Image& image, float wx, float wy, bool sunken)
{
    const juce::Rectangle<float> panel (0.0f, 0.0f, 400.0f, 400.0f);
    renderSampled (image, [&] (float x, float y) { return panelBezel (roundedBorder (panel, 6.0f, wx + x, wy + y), sunken); });
}

constexpr float virtualPanel = 400.0f;
constexpr float edgeWindow = (virtualPanel - panelEdgeLength) / 2.0f;
constexpr float cornerFar = virtualPanel - panelCornerSize;

/** The thin frame's 4-pixel bezel around a virtual rectangle whose corner piece starts
    6 pixels outside it. */
juce::Colour thinBezel (float x, float y)
{
    const float outset = (float) thinCornerOutset;
    const float band = (float) thinEdgeThickness;
    const juce::Rectangle<float> content (outset, outset, 300.0f, 500.0f);
    if (content.contains (x, y))
        return juce::Colours::transparentBlack;
    const auto b = roundedBorder (content.expanded (band), band, x, y);
    if (b.depth < 0.0f)
        return juce::Colours::transparentBlack;
    if (b.depth < 1.0f)
        return Palette::recess.withAlpha (0.9f);
    if (b.depth < 2.0f)
        return lit (Palette::steel, b.light, 0.5f, 0.6f);
    if (b.depth < 3.0f)
        return lit (Palette::graphite, b.light, 0.2f, 0.3f);
    return Palette::black.withAlpha (0.8f);
}

void drawThinPiece (juce::Image& image, float wx, float wy)
{
    renderSampled (image, [&] (float x, float y) { return thinBezel (wx + x, wy + y); });
}

// Windows of the virtual thin frame (content 300 x 500 at (6, 6)).
constexpr float thinRight = 6.0f + 300.0f - 4.0f, thinBottom = 6.0f + 500.0f - 4.0f;

/** The header bar's rounded end: the bar's colour inside the outline's 12-pixel corner. */
void drawHeaderCap (juce::Image& image, bool right)
{
    const float w = (float) headerCapWidth;
    renderSampled (image, [&] (float x, float y) {
        const float px = right ? w - x : x;
        if (y >= (float) headerBarHeight)
            return juce::Colours::transparentBlack;
        const float r = (float) headerCapWidth;
        const bool inside = y >= r || std::hypot (r - px, r - y) <= r;
        return inside && px >= 0.0f ? Palette::headerBar : juce::Colours::transparentBlack;
    });
}
} // namespace

VX9_SKIN_IMAGE ("PanelBand.png", panelBandWidth, panelBandHeight)
{
    // Brushed with the same colour at top and bottom, so the rows tile without a seam.
    const auto texture = SkinLook::brushedTexture (panelBandWidth, panelBandHeight, Palette::charcoalRaised, Palette::charcoalRaised, 0.035f, 51);
    juce::Graphics g (image);
    g.drawImageAt (texture, 0, 0);
    // A broad, soft fall-off of the light from left to right.
    juce::ColourGradient light (Palette::white.withAlpha (0.05f), 0.0f, 0.0f, Palette::black.withAlpha (0.12f), (float) panelBandWidth, 0.0f, false);
    g.setGradientFill (light);
    g.fillRect (image.getBounds());
}

VX9_SKIN_IMAGE ("PanelOverlay.png", panelOverlayWidth, panelOverlayHeight)
{
    const float w = (float) panelOverlayWidth, h = (float) panelOverlayHeight;
    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < panelOverlayHeight; ++y)
        for (int x = 0; x < panelOverlayWidth; ++x)
        {
            const float u = ((float) x + 0.5f) / w, v = ((float) y + 0.5f) / h;
            // A sheen from the top-left light, fading down the panel.
            const float sheen = 0.11f * std::pow (juce::jmax (0.0f, 1.0f - v / 0.3f), 2.0f) * (1.0f - 0.5f * u);
            // A vignette that darkens towards the sides and the bottom.
            const float edge = juce::jmin (juce::jmin (u, 1.0f - u) * 6.0f, juce::jmin (v * 5.0f, (1.0f - v) * 3.5f));
            const float vignette = 0.42f * std::pow (juce::jmax (0.0f, 1.0f - edge), 2.0f);
            const auto c = juce::Colours::white.withAlpha (sheen).overlaidWith (juce::Colours::black.withAlpha (vignette));
            data.setPixelColour (x, y, c);
        }
}

VX9_SKIN_IMAGE ("PanelEdgeTop.png", panelEdgeLength, panelEdgeThickness) { drawPanelPiece (image, edgeWindow, 0.0f, false); }
VX9_SKIN_IMAGE ("PanelEdgeBottom.png", panelEdgeLength, panelEdgeThickness) { drawPanelPiece (image, edgeWindow, cornerFar, false); }
VX9_SKIN_IMAGE ("PanelEdgeLeft.png", panelEdgeThickness, panelEdgeLength) { drawPanelPiece (image, 0.0f, edgeWindow, false); }
VX9_SKIN_IMAGE ("PanelEdgeRight.png", panelEdgeThickness, panelEdgeLength) { drawPanelPiece (image, cornerFar, edgeWindow, false); }
VX9_SKIN_IMAGE ("PanelCornerTopLeft.png", panelCornerSize, panelCornerSize) { drawPanelPiece (image, 0.0f, 0.0f, false); }
VX9_SKIN_IMAGE ("PanelCornerTopRight.png", panelCornerSize, panelCornerSize) { drawPanelPiece (image, cornerFar, 0.0f, false); }
VX9_SKIN_IMAGE ("PanelCornerBottomLeft.png", panelCornerSize, panelCornerSize) { drawPanelPiece (image, 0.0f, cornerFar, false); }
VX9_SKIN_IMAGE ("PanelCornerBottomRight.png", panelCornerSize, panelCornerSize) { drawPanelPiece (image, cornerFar, cornerFar, false); }
// The sunken corners, for insets cut into a panel; the panels themselves do not draw them.
VX9_SKIN_IMAGE ("PanelSunkenTopLeft.png", panelCornerSize, panelCornerSize) { drawPanelPiece (image, 0.0f, 0.0f, true); }
VX9_SKIN_IMAGE ("PanelSunkenTopRight.png", panelCornerSize, panelCornerSize) { drawPanelPiece (image, cornerFar, 0.0f, true); }
VX9_SKIN_IMAGE ("PanelSunkenBottomLeft.png", panelCornerSize, panelCornerSize) { drawPanelPiece (image, 0.0f, cornerFar, true); }
VX9_SKIN_IMAGE ("PanelSunkenBottomRight.png", panelCornerSize, panelCornerSize) { drawPanelPiece (image, cornerFar, cornerFar, true); }

VX9_SKIN_IMAGE ("ThinCornerTopLeft.png", thinCornerSize, thinCornerSize) { drawThinPiece (image, 0.0f, 0.0f); }
VX9_SKIN_IMAGE ("ThinCornerTopRight.png", thinCornerSize, thinCornerSize) { drawThinPiece (image, thinRight, 0.0f); }
VX9_SKIN_IMAGE ("ThinCornerBottomRight.png", thinCornerSize, thinCornerSize) { drawThinPiece (image, thinRight, thinBottom); }
VX9_SKIN_IMAGE ("ThinCornerBottomLeft.png", thinCornerSize, thinCornerSize) { drawThinPiece (image, 0.0f, thinBottom); }
VX9_SKIN_IMAGE ("ThinEdgeTop.png", thinEdgeLength, thinEdgeThickness) { drawThinPiece (image, 20.0f, 2.0f); }
VX9_SKIN_IMAGE ("ThinEdgeBottom.png", thinEdgeLength, thinEdgeThickness) { drawThinPiece (image, 20.0f, 6.0f + 500.0f); }
VX9_SKIN_IMAGE ("ThinEdgeLeft.png", thinEdgeThickness, thinEdgeTallLength) { drawThinPiece (image, 2.0f, 40.0f); }
VX9_SKIN_IMAGE ("ThinEdgeRight.png", thinEdgeThickness, thinEdgeTallLength) { drawThinPiece (image, 6.0f + 300.0f, 40.0f); }

VX9_SKIN_IMAGE ("PagePlate.png", pagePlateWidth, pagePlateHeight)
{
    // A raised brushed plate in the panels' bezel.
    const juce::Rectangle<float> plate (0.0f, 0.0f, (float) pagePlateWidth, (float) pagePlateHeight);
    const auto texture = SkinLook::brushedTexture (pagePlateWidth, pagePlateHeight, Palette::graphite, Palette::charcoalRaised, 0.04f, 61);
    renderSampled (image, [&] (float x, float y) {
        const auto b = roundedBorder (plate, 6.0f, x, y);
        if (b.depth >= 5.0f)
            return texture.getPixelAt ((int) x, (int) y);
        return panelBezel (b, false);
    });
}

VX9_SKIN_IMAGE ("HeaderCapLeft.png", headerCapWidth, headerCapHeight) { drawHeaderCap (image, false); }
VX9_SKIN_IMAGE ("HeaderCapRight.png", headerCapWidth, headerCapHeight) { drawHeaderCap (image, true); }
