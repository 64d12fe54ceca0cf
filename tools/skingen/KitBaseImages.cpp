// The shared images of the kit: knob strips and base, fader thumb, value-field pictures,
// the wide band and the side rails.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "kit/KitBaseSkin.h"

#include <cmath>

namespace
{
using namespace KitBaseSkin;

juce::Point<float> polar (float cx, float cy, double degrees, double radius)
{
    const double a = juce::degreesToRadians (degrees);
    return { cx + (float) (std::sin (a) * radius), cy - (float) (std::cos (a) * radius) };
}

juce::Path arc (float cx, float cy, double fromDegrees, double toDegrees, float radius)
{
    juce::Path p;
    p.addCentredArc (cx, cy, radius, radius, 0.0f,
                     (float) juce::degreesToRadians (juce::jmin (fromDegrees, toDegrees)),
                     (float) juce::degreesToRadians (juce::jmax (fromDegrees, toDegrees)), true);
    return p;
}

/** One frame of a knob strip: recessed track, value arc, machined cap and pointer. Only
    the arc and the pointer depend on the frame. */
void drawKnobFrame (juce::Image& strip, int frame, bool centreZero)
{
    const float left = (float) (frame * knobFramePitch);
    const float cx = left + knobFrameSize / 2.0f, cy = knobFrameSize / 2.0f;
    const double angle = knobAngleDegrees (frame);
    {
        juce::Graphics g (strip);
        g.reduceClipRegion (frame * knobFramePitch, 0, knobFrameSize, knobFrameSize);

        // The recessed ring that carries the value arc.
        juce::Path track;
        track.addEllipse (cx - (float) knobTrackOuterRadius, cy - (float) knobTrackOuterRadius,
                          (float) knobTrackOuterRadius * 2.0f, (float) knobTrackOuterRadius * 2.0f);
        g.setColour (Palette::recess);
        g.fillPath (track);
        SkinLook::innerShadow (g, track, 3, { 1, 2 }, 0.9f);
        // Its lip: dark at the top left, caught by the light at the bottom right.
        {
            juce::ColourGradient lip (Palette::black.withAlpha (0.7f), cx - 16.0f, cy - 16.0f,
                                      Palette::steelLight.withAlpha (0.55f), cx + 16.0f, cy + 16.0f, false);
            g.setGradientFill (lip);
            g.strokePath (track, juce::PathStrokeType (1.0f));
        }

        const float arcRadius = (float) (knobTrackInnerRadius + knobTrackOuterRadius) / 2.0f;
        const auto unlit = arc (cx, cy, knobSweepStartDegrees, knobSweepStartDegrees + knobSweepRangeDegrees, arcRadius);
        g.setColour (Palette::accentTrack);
        g.strokePath (unlit, juce::PathStrokeType (2.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        const double from = centreZero ? 0.0 : knobSweepStartDegrees;
        if (std::abs (angle - from) > 0.01)
        {
            const auto lit = arc (cx, cy, from, angle, arcRadius);
            g.setColour (Palette::accentBright.withAlpha (0.28f));
            g.strokePath (lit, juce::PathStrokeType (5.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            g.setColour (Palette::accent);
            g.strokePath (lit, juce::PathStrokeType (2.6f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            g.setColour (Palette::accentPale.withAlpha (0.8f));
            g.strokePath (lit, juce::PathStrokeType (0.9f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        }

        // The cap's shadow on the track.
        juce::Path capShape;
        capShape.addEllipse (cx - (float) knobCapRadius, cy - (float) knobCapRadius,
                             (float) knobCapRadius * 2.0f, (float) knobCapRadius * 2.0f);
        SkinLook::dropShadow (g, capShape, 4, { 1, 2 }, 0.85f);
    }
    SkinLook::machinedCap (strip, cx, cy, (float) knobCapRadius, 11);
    {
        juce::Graphics g (strip);
        g.reduceClipRegion (frame * knobFramePitch, 0, knobFrameSize, knobFrameSize);
        // An engraved pointer: a dark groove with a bright inlay.
        const auto inner = polar (cx, cy, angle, 3.5), outer = polar (cx, cy, angle, knobCapRadius - 2.2);
        juce::Path line;
        line.startNewSubPath (inner);
        line.lineTo (outer);
        g.setColour (Palette::black.withAlpha (0.75f));
        g.strokePath (line, juce::PathStrokeType (3.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        g.setColour (Palette::pointer);
        g.strokePath (line, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        // The lit end of the arc: a small bright mark on the track.
        const auto tip = polar (cx, cy, angle, (knobTrackInnerRadius + knobTrackOuterRadius) / 2.0);
        g.setColour (Palette::accentPale);
        g.fillEllipse (tip.x - 1.3f, tip.y - 1.3f, 2.6f, 2.6f);
    }
}

void drawKnobStrip (juce::Image& image, bool centreZero)
{
    for (int frame = 0; frame < knobFrameCount; ++frame)
        drawKnobFrame (image, frame, centreZero);
}

/** The value field's well, `rows` high within a picture of w x h: recessed, with a lit
    lower lip. `leftEnd` and `rightEnd` round the well's ends. */
void drawFieldWell (juce::Image& image, bool leftEnd, bool rightEnd, int rows, int seed)
{
    juce::Graphics g (image);
    const float w = (float) image.getWidth();
    const float extend = 12.0f; // open ends run past the picture, so the well is uniform there
    const float x0 = leftEnd ? 0.5f : -extend, x1 = rightEnd ? w - 0.5f : w + extend;
    const juce::Rectangle<float> well (x0, 0.5f, x1 - x0, (float) rows - 2.0f);
    juce::Path shape;
    shape.addRoundedRectangle (well, 5.0f);

    SkinLook::fillBrushed (g, shape, Palette::recess, Palette::charcoalRaised, 0.02f, seed);
    SkinLook::innerShadow (g, shape, 3, { 0, 2 }, 0.95f);
    // A faint glass sheen across the upper half.
    {
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (shape);
        juce::ColourGradient glass (Palette::white.withAlpha (0.07f), 0.0f, 1.0f, Palette::white.withAlpha (0.0f), 0.0f, (float) rows * 0.55f, false);
        g.setGradientFill (glass);
        g.fillRect (well);
    }
    g.setColour (Palette::black.withAlpha (0.8f));
    g.strokePath (shape, juce::PathStrokeType (1.0f));
    // The lit lower lip below the well, where the surface turns up to meet the panel.
    juce::Path lip;
    lip.addRoundedRectangle (well.expanded (0.5f, 1.0f).translated (0.0f, 0.5f), 5.5f);
    juce::Graphics::ScopedSaveState save (g);
    g.excludeClipRegion (juce::Rectangle<int> (-20, 0, image.getWidth() + 40, rows - 4));
    g.setColour (Palette::steel.withAlpha (0.5f));
    g.strokePath (lip, juce::PathStrokeType (1.0f));
}

/** A side rail of w x h: a brushed graphite bar with bevelled ends and a groove on the
    side facing the page. */
void drawRail (juce::Image& image, bool grooveOnRight, int seed)
{
    juce::Graphics g (image);
    const auto area = image.getBounds().toFloat().reduced (1.0f);
    juce::Path bar;
    bar.addRoundedRectangle (area, 3.0f);
    SkinLook::dropShadow (g, bar, 2, { 1, 1 }, 0.6f);
    const auto texture = SkinLook::brushedTextureVertical (image.getWidth(), image.getHeight(), Palette::graphite, Palette::charcoalRaised, 0.06f, seed);
    g.setFillType (juce::FillType (texture, {}));
    g.fillPath (bar);
    SkinLook::softBevel (g, bar, 1.6f, 0.35f, 0.55f);
    const float gx = grooveOnRight ? area.getRight() - 5.0f : area.getX() + 3.0f;
    juce::Path groove;
    groove.addRoundedRectangle (gx, area.getY() + 6.0f, 2.0f, area.getHeight() - 12.0f, 1.0f);
    g.setColour (Palette::recess);
    g.fillPath (groove);
    g.setColour (Palette::white.withAlpha (0.16f));
    g.fillRect (gx + 2.0f, area.getY() + 7.0f, 1.0f, area.getHeight() - 14.0f);
    g.setColour (Palette::recess);
    g.strokePath (bar, juce::PathStrokeType (1.0f));
}
} // namespace

VX9_SKIN_IMAGE ("KnobStrip.png", knobStripWidth, knobStripHeight)
{
    drawKnobStrip (image, false);
}

VX9_SKIN_IMAGE ("KnobStripCentre.png", knobStripWidth, knobStripHeight)
{
    drawKnobStrip (image, true);
}

VX9_SKIN_IMAGE ("KnobBase.png", knobBaseSize, knobBaseSize)
{
    // The knob's centre in the base's space; the base is drawn right of and below the frame.
    const float cx = knobFrameSize / 2.0f - knobBaseOffsetX, cy = knobFrameSize / 2.0f - knobFrameLift;
    juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            // The base starts where the frame's left part ends: fade its own left and top edges.
            const float fade = juce::jlimit (0.0f, 1.0f, (float) x / 7.0f) * juce::jlimit (0.0f, 1.0f, (float) y / 4.0f);
            const float px = (float) x + 0.5f, py = (float) y + 0.5f;
            // A cast shadow thrown down and right by the top-left light.
            const float sd = std::hypot (px - (cx + 4.0f), py - (cy + 6.0f));
            const float s = juce::jlimit (0.0f, 1.0f, (28.0f - sd) / 11.0f);
            const float shadow = s * s * (3.0f - 2.0f * s); // a soft penumbra
            auto c = Palette::black.withAlpha (Palette::castShadow.getFloatAlpha() * 0.85f * shadow * fade);
            // The skirt: a narrow machined ring just outside the knob's track.
            const float d = std::hypot (px - cx, py - cy);
            const float ring = juce::jlimit (0.0f, 1.0f, 1.0f - std::abs (d - 23.0f) / 1.3f);
            if (ring > 0.0f)
            {
                const float facing = ((px - cx) + (py - cy)) / juce::jmax (1.0f, d); // lit towards the bottom right
                const auto metal = Palette::graphite.interpolatedWith (Palette::steel, juce::jlimit (0.0f, 1.0f, 0.4f + 0.4f * facing));
                c = c.overlaidWith (metal.withAlpha (ring * fade));
            }
            data.setPixelColour (x, y, c);
        }
}

VX9_SKIN_IMAGE ("FaderThumb.png", faderThumbWidth, faderThumbHeight)
{
    juce::Graphics g (image);
    const juce::Rectangle<float> cap (1.0f, 0.5f, (float) faderThumbWidth - 3.0f, (float) faderThumbHeight - 2.0f);
    juce::Path shape;
    shape.addRoundedRectangle (cap, 2.5f);
    SkinLook::dropShadow (g, shape, 2, { 1, 1 }, 0.8f);
    SkinLook::fillBrushed (g, shape, Palette::steelLight, Palette::graphite, 0.05f, 5);
    {
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (shape);
        SkinLook::gripRidges (g, cap.reduced (4.0f, 2.0f), 3.0f);
    }
    // The index line across the middle.
    g.setColour (Palette::accentPale);
    g.fillRect (cap.getX() + 1.5f, cap.getCentreY() - 0.5f, cap.getWidth() - 3.0f, 1.0f);
    SkinLook::softBevel (g, shape, 1.2f, 0.6f, 0.6f);
    g.setColour (Palette::recess);
    g.strokePath (shape, juce::PathStrokeType (0.8f));
}

VX9_SKIN_IMAGE ("FieldFace.png", fieldFaceWidth, fieldFaceHeight)
{
    drawFieldWell (image, true, false, fieldShownRows, 21);
}

VX9_SKIN_IMAGE ("FieldEnd.png", fieldEndWidth, fieldEndHeight)
{
    drawFieldWell (image, false, true, fieldShownRows, 21);
}

VX9_SKIN_IMAGE ("FieldPiece.png", fieldPieceWidth, fieldPieceHeight)
{
    drawFieldWell (image, false, false, fieldPieceHeight + 1, 21);
}

VX9_SKIN_IMAGE ("WideBand.png", wideBandWidth, wideBandHeight)
{
    juce::Graphics g (image);
    const auto texture = SkinLook::brushedTexture (wideBandWidth, wideBandHeight, Palette::graphite, Palette::charcoal, 0.035f, 31);
    g.drawImageAt (texture, 0, 0);
    // Light along the top, a shaded foot and a thin accent rule near the bottom.
    g.setColour (Palette::edgeLight);
    g.fillRect (0, 0, wideBandWidth, 1);
    juce::ColourGradient top (Palette::white.withAlpha (0.08f), 0.0f, 1.0f, Palette::white.withAlpha (0.0f), 0.0f, 26.0f, false);
    g.setGradientFill (top);
    g.fillRect (0, 1, wideBandWidth, 26);
    juce::ColourGradient foot (Palette::black.withAlpha (0.0f), 0.0f, 56.0f, Palette::black.withAlpha (0.45f), 0.0f, 76.0f, false);
    g.setGradientFill (foot);
    g.fillRect (0, 56, wideBandWidth, 21);
    g.setColour (Palette::accent.withAlpha (0.55f));
    g.fillRect (0, wideBandHeight - 3, wideBandWidth, 1);
    g.setColour (Palette::recess);
    g.fillRect (0, wideBandHeight - 1, wideBandWidth, 1);
}

VX9_SKIN_IMAGE ("TallPieceLeft.png", tallPieceWidth, tallPieceHeight)
{
    drawRail (image, true, 41);
}

VX9_SKIN_IMAGE ("TallPieceRight.png", tallPieceWidth, tallPieceHeight)
{
    drawRail (image, false, 42);
}

VX9_SKIN_IMAGE ("NarrowPieceLeft.png", narrowPieceWidth, narrowPieceHeight)
{
    drawRail (image, true, 43);
}

VX9_SKIN_IMAGE ("NarrowPieceRight.png", narrowPieceWidth, narrowPieceHeight)
{
    drawRail (image, false, 44);
}

VX9_SKIN_IMAGE ("ButtonLamp.png", buttonLampStripWidth, buttonLampSize)
{
    juce::Graphics g (image);
    for (int frame = 0; frame < 2; ++frame)
    {
        const bool lit = frame == 1;
        const auto area = juce::Rectangle<float> ((float) (frame * buttonLampSize), 0.0f, (float) buttonLampSize, (float) buttonLampSize).reduced (1.0f);
        juce::Path glass;
        glass.addEllipse (area);
        // A lit lamp glows into its rim; an unlit one is dark glass in a recess.
        const auto centre = area.getCentre();
        juce::ColourGradient body (lit ? Palette::accentPale : Palette::graphite, centre.x - 1.0f, centre.y - 1.5f,
                                   lit ? Palette::accent : Palette::recess, area.getRight(), area.getBottom(), true);
        g.setGradientFill (body);
        g.fillPath (glass);
        g.setColour (lit ? Palette::accentBright.withAlpha (0.9f) : Palette::black);
        g.strokePath (glass, juce::PathStrokeType (0.8f));
        g.setColour (Palette::specular.withAlpha (lit ? 0.8f : 0.25f));
        g.fillEllipse (centre.x - 2.2f, centre.y - 2.6f, 2.2f, 1.8f);
    }
}
