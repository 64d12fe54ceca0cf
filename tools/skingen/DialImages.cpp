// The big selector dial: one machined face with a scale ring, and a pointer per frame.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "kit/KnobWheelSkin.h"

#include <cmath>

namespace
{
using namespace KnobWheelSkin;

constexpr float centre = dialFrameSize / 2.0f;

/** The point at `radius` from the centre, `degrees` clockwise from straight down. */
juce::Point<float> fromDown (float cx, float cy, double degrees, double radius)
{
    const double a = juce::degreesToRadians (degrees);
    return { cx - (float) (std::sin (a) * radius), cy + (float) (std::cos (a) * radius) };
}

juce::Path circle (float cx, float cy, double radius)
{
    juce::Path p;
    p.addEllipse (cx - (float) radius, cy - (float) radius, (float) radius * 2.0f, (float) radius * 2.0f);
    return p;
}

/** The face that every frame shares: bezel, recessed scale ring with its 35 marks, the
    knurled skirt and the turned cap. */
juce::Image dialFace()
{
    juce::Image face (juce::Image::ARGB, dialFrameSize, dialFrameSize, true, juce::SoftwareImageType());
    const float c = centre;
    {
        juce::Graphics g (face);
        // The bezel: brushed steel, lit from the top left.
        const auto bezel = circle (c, c, dialRimRadius);
        SkinLook::fillBrushed (g, bezel, Palette::steel, Palette::graphite, 0.05f, 71);
        juce::ColourGradient light (Palette::white.withAlpha (0.28f), c - 70.0f, c - 70.0f,
                                    Palette::black.withAlpha (0.45f), c + 70.0f, c + 70.0f, false);
        g.setGradientFill (light);
        g.fillPath (bezel);
        SkinLook::softBevel (g, bezel, 2.5f, 0.5f, 0.7f);
        g.setColour (Palette::recess);
        g.strokePath (bezel, juce::PathStrokeType (1.5f));

        // The scale ring, sunk into the bezel.
        const auto ring = circle (c, c, dialRimRadius - 6.0);
        g.setColour (Palette::recess);
        g.fillPath (ring);
        SkinLook::innerShadow (g, ring, 6, { 2, 3 }, 0.9f);
        for (int v = 0; v < dialMaximum; ++v)
        {
            const bool major = v % 5 == 0;
            const double a = dialPointerDegrees (v);
            juce::Path mark;
            mark.startNewSubPath (fromDown (c, c, a, dialScaleInnerRadius + (major ? 1.0 : 4.0)));
            mark.lineTo (fromDown (c, c, a, dialRimRadius - 9.0));
            g.setColour (major ? Palette::steelLight : Palette::steel);
            g.strokePath (mark, juce::PathStrokeType (major ? 3.2f : 2.2f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        }

        // The skirt under the cap: dark graphite with fine knurling.
        const auto skirt = circle (c, c, dialScaleInnerRadius - 3.0);
        SkinLook::dropShadow (g, skirt, 6, { 2, 4 }, 0.8f);
        g.setColour (Palette::graphite);
        g.fillPath (skirt);
        {
            juce::Graphics::ScopedSaveState save (g);
            g.reduceClipRegion (skirt);
            for (int k = 0; k < 120; ++k)
            {
                juce::Path rib;
                rib.startNewSubPath (fromDown (c, c, k * 3.0, dialCapRadius));
                rib.lineTo (fromDown (c, c, k * 3.0, dialScaleInnerRadius));
                g.setColour ((k % 2 == 0 ? Palette::black : Palette::steelDark).withAlpha (0.7f));
                g.strokePath (rib, juce::PathStrokeType (1.4f));
            }
        }
        SkinLook::softBevel (g, skirt, 2.0f, 0.35f, 0.6f);
        g.setColour (Palette::recess);
        g.strokePath (skirt, juce::PathStrokeType (1.2f));
        SkinLook::dropShadow (g, circle (c, c, dialCapRadius), 5, { 2, 3 }, 0.9f);
    }
    SkinLook::machinedCap (face, c, c, (float) dialCapRadius, 73);
    return face;
}

/** A needle from the centre outwards, laid out pointing straight down: `baseWidth` wide
    at `from`, `tipWidth` at `to`, with rounded ends. */
juce::Path needle (double from, double to, float baseWidth, float tipWidth)
{
    juce::Path p;
    p.startNewSubPath (-baseWidth / 2.0f, (float) from);
    p.lineTo (-tipWidth / 2.0f, (float) to);
    p.quadraticTo (0.0f, (float) to + tipWidth * 0.7f, tipWidth / 2.0f, (float) to);
    p.lineTo (baseWidth / 2.0f, (float) from);
    p.quadraticTo (0.0f, (float) from - baseWidth * 0.7f, -baseWidth / 2.0f, (float) from);
    p.closeSubPath();
    return p;
}

/** The frame's own part: an inlaid needle in a cut groove on the cap, and the lit mark
    on the ring. */
void drawPointer (juce::Graphics& g, float cx, float cy, double degrees)
{
    const auto turn = juce::AffineTransform::rotation ((float) juce::degreesToRadians (degrees)).translated (cx, cy);
    g.setColour (Palette::black.withAlpha (0.8f));
    g.fillPath (needle (12.0, dialCapRadius - 5.0, 13.0f, 8.0f), turn);
    juce::ColourGradient inlay (Palette::pointer, cx, cy, Palette::specular, fromDown (cx, cy, degrees, dialCapRadius).x,
                                fromDown (cx, cy, degrees, dialCapRadius).y, false);
    g.setGradientFill (inlay);
    g.fillPath (needle (15.0, dialCapRadius - 8.0, 7.5f, 4.5f), turn);

    const auto tip = fromDown (cx, cy, degrees, (dialScaleInnerRadius + dialRimRadius - 8.0) / 2.0);
    g.setColour (Palette::accentBright.withAlpha (0.35f));
    g.fillEllipse (tip.x - 7.0f, tip.y - 7.0f, 14.0f, 14.0f);
    g.setColour (Palette::accentPale);
    g.fillEllipse (tip.x - 4.0f, tip.y - 4.0f, 8.0f, 8.0f);
}
} // namespace

VX9_SKIN_IMAGE ("BigKnobStrip.png", dialStripWidth, dialStripHeight)
{
    const auto face = dialFace();
    juce::Graphics g (image);
    for (int n = 0; n < dialFrameCount; ++n)
    {
        juce::Graphics::ScopedSaveState save (g);
        const int left = n * dialFramePitch;
        g.reduceClipRegion (left, 0, dialFrameSize, dialFrameSize);
        g.drawImageAt (face, left, 0);
        drawPointer (g, (float) left + centre, centre, dialPointerDegrees (dialValueOfStripFrame (n)));
    }
}

// The dial decodes only the frame it shows.
VX9_SKIN_CUT ("BigKnobStrip.png", "BigKnobFrame", 36, 1, dialFramePitch, 0, dialFrameSize, dialFrameSize);
static_assert (dialFrameCount == 36, "the cut above names the strip's frames");
