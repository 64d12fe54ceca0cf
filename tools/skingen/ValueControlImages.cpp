// The value controls' own pictures: lamps, the bar fader, the indicators, the small value
// box and stepper, the value box faces, the slider thumb and the A/B button face.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "kit/ValueControlSkin.h"

#include <cmath>

namespace
{
using namespace ValueControlSkin;

juce::Path rounded (juce::Rectangle<float> area, float corner)
{
    juce::Path p;
    p.addRoundedRectangle (area, corner);
    return p;
}

/** A recessed well: dark, shaded from its upper rim, with a dark outline and a faint lit
    lower lip. Text sits on it, so it stays dark throughout. */
void recessedWell (juce::Graphics& g, juce::Rectangle<float> area, float corner, int seed)
{
    const auto shape = rounded (area, corner);
    SkinLook::fillBrushed (g, shape, Palette::recess, Palette::charcoalDeep, 0.02f, seed);
    SkinLook::innerShadow (g, shape, 2, { 0, 1 }, 0.9f);
    g.setColour (Palette::black.withAlpha (0.85f));
    g.strokePath (shape, juce::PathStrokeType (1.0f));
    juce::Graphics::ScopedSaveState save (g);
    g.excludeClipRegion (juce::Rectangle<int> (0, 0, 4096, (int) area.getBottom() - 1));
    g.setColour (Palette::steel.withAlpha (0.45f));
    g.strokePath (rounded (area.translated (0.0f, 1.0f), corner), juce::PathStrokeType (1.0f));
}

/** A lamp lens in its bezel; lit in the accent with a bright core, or an unlit dark glass. */
void drawLamp (juce::Image& image, bool lit)
{
    juce::Graphics g (image);
    const auto bezel = image.getBounds().toFloat().reduced (0.5f);
    g.setColour (Palette::recess);
    g.fillRoundedRectangle (bezel, 3.0f);
    g.setColour (Palette::steelDark);
    g.drawRoundedRectangle (bezel, 3.0f, 1.0f);
    const auto lens = bezel.reduced (2.0f);
    if (lit)
    {
        juce::ColourGradient glow (Palette::accentPale, lens.getCentreX(), lens.getCentreY() - 1.0f,
                                   Palette::accent, lens.getX(), lens.getBottom(), true);
        g.setGradientFill (glow);
        g.fillRoundedRectangle (lens, 2.0f);
        g.setColour (Palette::white.withAlpha (0.75f));
        g.fillRoundedRectangle (lens.getX() + 2.0f, lens.getY() + 1.0f, lens.getWidth() - 4.0f, 1.5f, 0.75f);
    }
    else
    {
        juce::ColourGradient glass (Palette::graphiteLight, lens.getX(), lens.getY(), Palette::charcoal, lens.getX(), lens.getBottom(), false);
        g.setGradientFill (glass);
        g.fillRoundedRectangle (lens, 2.0f);
        g.setColour (Palette::white.withAlpha (0.18f));
        g.fillRoundedRectangle (lens.getX() + 2.0f, lens.getY() + 1.0f, lens.getWidth() - 4.0f, 1.0f, 0.5f);
    }
    g.setColour (Palette::black.withAlpha (0.6f));
    g.drawRoundedRectangle (lens, 2.0f, 0.8f);
}

/** A small LED: round (`round`) or a short bar, lit in the accent or dark. */
void drawIndicator (juce::Image& image, bool round, bool lit)
{
    juce::Graphics g (image);
    const float cx = image.getWidth() / 2.0f, cy = image.getHeight() / 2.0f;
    const auto lens = round ? juce::Rectangle<float> (cx - 4.0f, cy - 4.0f, 8.0f, 8.0f)
                            : juce::Rectangle<float> (1.5f, cy - 2.5f, (float) image.getWidth() - 3.0f, 5.0f);
    const float corner = round ? 4.0f : 1.5f;
    if (lit)
    {
        // A soft halo around the lit lens.
        g.setColour (Palette::accentBright.withAlpha (0.25f));
        g.fillRoundedRectangle (lens.expanded (1.5f), corner + 1.5f);
    }
    g.setColour (Palette::recess);
    g.fillRoundedRectangle (lens.expanded (0.8f), corner + 0.8f);
    juce::ColourGradient fill (lit ? Palette::accentPale : Palette::graphiteLight, lens.getCentreX(), lens.getY(),
                               lit ? Palette::accent : Palette::charcoal, lens.getCentreX(), lens.getBottom(), false);
    g.setGradientFill (fill);
    g.fillRoundedRectangle (lens, corner);
    g.setColour (Palette::white.withAlpha (lit ? 0.8f : 0.2f));
    g.fillEllipse (lens.getX() + lens.getWidth() * 0.25f, lens.getY() + 0.8f, lens.getWidth() * (round ? 0.35f : 0.5f), 1.4f);
}

/** A raised steel cap of `area`, with grip ridges across it (horizontal or vertical) and an
    accent index line through its middle. */
void drawCap (juce::Image& image, juce::Rectangle<float> area, bool ridgesAcross, int seed)
{
    juce::Graphics g (image);
    const auto shape = rounded (area, 2.5f);
    SkinLook::dropShadow (g, shape, 2, { 1, 1 }, 0.8f);
    SkinLook::fillBrushed (g, shape, Palette::steelLight, Palette::graphite, 0.05f, seed);
    {
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (shape);
        if (ridgesAcross)
        {
            SkinLook::gripRidges (g, area.reduced (3.0f, 4.0f), 3.0f);
        }
        else
        {
            for (float x = area.getX() + 4.0f; x + 1.5f <= area.getRight() - 4.0f; x += 3.0f)
            {
                g.setColour (Palette::black.withAlpha (0.5f));
                g.fillRect (x, area.getY() + 3.0f, 1.0f, area.getHeight() - 6.0f);
                g.setColour (Palette::white.withAlpha (0.2f));
                g.fillRect (x + 1.0f, area.getY() + 3.0f, 1.0f, area.getHeight() - 6.0f);
            }
        }
    }
    g.setColour (Palette::accentPale);
    if (ridgesAcross)
        g.fillRect (area.getX() + 1.5f, area.getCentreY() - 0.5f, area.getWidth() - 3.0f, 1.0f);
    else
        g.fillRect (area.getCentreX() - 0.5f, area.getY() + 1.5f, 1.0f, area.getHeight() - 3.0f);
    SkinLook::softBevel (g, shape, 1.2f, 0.6f, 0.6f);
    g.setColour (Palette::recess);
    g.strokePath (shape, juce::PathStrokeType (0.8f));
}

/** A small raised button face with a steel rim; dark in the middle, where text may go. */
void drawSmallButton (juce::Graphics& g, juce::Rectangle<float> area, bool pressed, int seed)
{
    const auto shape = rounded (area, 2.0f);
    SkinLook::fillBrushed (g, shape, pressed ? Palette::charcoal : Palette::graphite, pressed ? Palette::charcoalRaised : Palette::charcoal,
                           0.03f, seed);
    if (pressed)
        SkinLook::innerShadow (g, shape, 2, { 0, 1 }, 0.8f);
    else
        SkinLook::softBevel (g, shape, 1.0f, 0.35f, 0.5f);
    g.setColour (pressed ? Palette::steelDark : Palette::steel);
    g.strokePath (shape, juce::PathStrokeType (0.9f));
}

/** The stepper button: a small face with an upward arrow, pushed in and lighter while pressed. */
void drawStepper (juce::Image& image, bool pressed)
{
    juce::Graphics g (image);
    drawSmallButton (g, { 0.5f, 0.5f, (float) stepperWidth - 1.0f, (float) stepperHeight - 1.0f }, pressed, 63);
    const float cx = stepperWidth / 2.0f, drop = pressed ? 0.5f : 0.0f;
    juce::Path up;
    up.addTriangle (cx - 4.0f, 7.5f + drop, cx + 4.0f, 7.5f + drop, cx, 3.0f + drop);
    g.setColour (juce::Colour (pressed ? stepperGlyphPressedColour : stepperGlyphColour));
    g.fillPath (up);
}

/** One slice of the value box face: the well spans the slice from side to side, rounded at
    the left (`leftEnd`) or the right (`rightEnd`) end, every column alike otherwise, so that
    the middle slice stretches without a seam. */
void drawFaceSlice (juce::Image& image, bool leftEnd, bool rightEnd)
{
    juce::Graphics g (image);
    const float w = (float) image.getWidth(), h = (float) image.getHeight();
    const float x0 = leftEnd ? 0.5f : -8.0f, x1 = rightEnd ? w - 0.5f : w + 8.0f;
    recessedWell (g, { x0, 1.5f, x1 - x0, h - 3.5f }, 4.0f, 61);
    if (! leftEnd && ! rightEnd)
    {
        // The texture must not vary along the slice: copy its first column across.
        for (int y = 0; y < image.getHeight(); ++y)
        {
            const auto c = image.getPixelAt (0, y);
            for (int x = 1; x < image.getWidth(); ++x)
                image.setPixelAt (x, y, c);
        }
    }
}
} // namespace

VX9_SKIN_IMAGE ("LampOff.png", lampWidth, lampHeight)
{
    drawLamp (image, false);
}

VX9_SKIN_IMAGE ("LampOn.png", lampWidth, lampHeight)
{
    drawLamp (image, true);
}

VX9_SKIN_IMAGE ("BarFaderThumb.png", barThumbWidth, barThumbHeight)
{
    drawCap (image, { 1.0f, 0.5f, (float) barThumbWidth - 3.0f, (float) barThumbHeight - 2.0f }, true, 71);
}

VX9_SKIN_IMAGE ("BarFaderTrack.png", barTrackWidth, barTrackHeight)
{
    juce::Graphics g (image);
    const float cx = barTrackWidth / 2.0f;
    // A recessed slot down the middle, with scale lines on both sides.
    const juce::Rectangle<float> slot (cx - 3.0f, 2.0f, 6.0f, (float) barTrackHeight - 4.0f);
    const auto shape = rounded (slot, 3.0f);
    g.setColour (Palette::recess);
    g.fillPath (shape);
    SkinLook::innerShadow (g, shape, 2, { 1, 1 }, 0.9f);
    g.setColour (Palette::steelDark.withAlpha (0.8f));
    g.strokePath (shape, juce::PathStrokeType (1.0f));
    for (int i = 0; i <= 10; ++i)
    {
        const float y = 6.0f + (float) i * ((float) barTrackHeight - 12.0f) / 10.0f;
        const float len = i % 5 == 0 ? 7.0f : 4.0f;
        g.setColour (Palette::steel.withAlpha (i % 5 == 0 ? 0.9f : 0.6f));
        g.fillRect (cx - 5.0f - len, y - 0.5f, len, 1.0f);
        g.fillRect (cx + 5.0f, y - 0.5f, len, 1.0f);
    }
}

VX9_SKIN_IMAGE ("BarFaderMark.png", barMarkWidth, barMarkHeight)
{
    juce::Graphics g (image);
    juce::Path arrow;
    arrow.addTriangle (0.5f, 1.0f, (float) barMarkWidth - 0.5f, barMarkHeight / 2.0f, 0.5f, (float) barMarkHeight - 1.0f);
    g.setColour (Palette::accentBright);
    g.fillPath (arrow);
    g.setColour (Palette::accentPale);
    g.strokePath (arrow, juce::PathStrokeType (0.7f));
}

VX9_SKIN_IMAGE ("IndicatorOff.png", indicatorWidth, indicatorHeight)
{
    drawIndicator (image, true, false);
}

VX9_SKIN_IMAGE ("IndicatorOn.png", indicatorWidth, indicatorHeight)
{
    drawIndicator (image, true, true);
}

VX9_SKIN_IMAGE ("BarIndicatorOff.png", indicatorWidth, indicatorHeight)
{
    drawIndicator (image, false, false);
}

VX9_SKIN_IMAGE ("BarIndicatorOn.png", indicatorWidth, indicatorHeight)
{
    drawIndicator (image, false, true);
}

VX9_SKIN_IMAGE ("ValueBox.png", valueBoxWidth, valueBoxHeight)
{
    juce::Graphics g (image);
    recessedWell (g, { 0.5f, 0.5f, (float) valueBoxWidth - 1.0f, (float) valueBoxHeight - 2.0f }, 3.0f, 62);
}

VX9_SKIN_IMAGE ("StepperFace.png", stepperWidth, stepperHeight)
{
    drawStepper (image, false);
}

VX9_SKIN_IMAGE ("StepperFacePressed.png", stepperWidth, stepperHeight)
{
    drawStepper (image, true);
}

VX9_SKIN_IMAGE ("BoxFaceMiddle.png", faceSliceWidth, faceSliceHeight)
{
    drawFaceSlice (image, false, false);
}

VX9_SKIN_IMAGE ("BoxFaceLeft.png", faceSliceWidth, faceSliceHeight)
{
    drawFaceSlice (image, true, false);
}

VX9_SKIN_IMAGE ("BoxFaceRight.png", faceSliceWidth, faceSliceHeight)
{
    drawFaceSlice (image, false, true);
}

VX9_SKIN_IMAGE ("BoxWideFace.png", wideFaceWidth, wideFaceHeight)
{
    // A display window: a dark glass with a cool tint, a lit top edge and an accent rule.
    juce::Graphics g (image);
    const juce::Rectangle<float> area (0.5f, 0.5f, (float) wideFaceWidth - 1.0f, (float) wideFaceHeight - 1.5f);
    const auto shape = rounded (area, 3.0f);
    juce::ColourGradient glass (Palette::accentTrack.interpolatedWith (Palette::charcoalRaised, 0.4f), 0.0f, 0.0f,
                                Palette::recess, 0.0f, (float) wideFaceHeight, false);
    g.setGradientFill (glass);
    g.fillPath (shape);
    SkinLook::innerShadow (g, shape, 2, { 0, 1 }, 0.8f);
    g.setColour (Palette::white.withAlpha (0.06f));
    g.fillRect (area.getX() + 3.0f, area.getY() + 1.5f, area.getWidth() - 6.0f, area.getHeight() * 0.4f);
    g.setColour (Palette::accent.withAlpha (0.5f));
    g.fillRect (area.getX() + 4.0f, area.getBottom() - 2.0f, area.getWidth() - 8.0f, 1.0f);
    g.setColour (Palette::steelDark);
    g.strokePath (shape, juce::PathStrokeType (1.0f));
}

VX9_SKIN_IMAGE ("WideFieldFace.png", wideFieldFaceWidth, wideFieldFaceHeight)
{
    juce::Graphics g (image);
    recessedWell (g, { 0.5f, 0.5f, (float) wideFieldShownWidth - 1.0f, (float) wideFieldFaceHeight - 4.0f }, 5.0f, 65);
}

VX9_SKIN_IMAGE ("SliderThumb.png", sliderThumbWidth, sliderThumbHeight)
{
    drawCap (image, { 1.0f, 0.5f, (float) sliderThumbWidth - 3.0f, (float) sliderThumbHeight - 2.0f }, false, 72);
}

VX9_SKIN_IMAGE ("BoxButtonFace.png", buttonFaceWidth, buttonFaceHeight)
{
    juce::Graphics g (image);
    drawSmallButton (g, { 0.5f, 0.5f, (float) buttonFaceWidth - 1.0f, (float) buttonFaceHeight - 1.0f }, false, 64);
}
