#include "Vu_Meter.h"
#include "KitPaintCache.h"
#include "SkinImage.h"

#include "KnobWheelSkin.h"

#include "VX9Resources.h"

using namespace KnobWheelSkin;

Vu_Meter::Vu_Meter()
    : meter (loadSkinImage (VX9Resources::MeterColumn_png, VX9Resources::MeterColumn_pngSize))
{
    setOpaque (true);
}

void Vu_Meter::setDefaultBounds()
{
    setBounds (8, 392, 5, 109);
    setVisible (true);
}

void Vu_Meter::setLevel (int newLevel)
{
    if (newLevel < level)
        return;
    // A level beyond the 7-bit range would light more rows than the column has.
    showLevel (juce::jmin (newLevel, 127));
    startTimer (decayIntervalMs);
}

void Vu_Meter::timerCallback()
{
    int next = level - decayStep;
    if (next < outBelow)
    {
        next = 0;
        stopTimer();
    }
    showLevel (next);
}

void Vu_Meter::showLevel (int newLevel)
{
    const auto rows = changedRows (level, newLevel, scale, getWidth());
    level = newLevel;
    if (! rows.isEmpty())
        repaint (rows);
}

Vu_Meter::Rows Vu_Meter::rowsFor (int lvl, float s)
{
    // 107 rows for 128 levels.
    const float lit = (float) lvl * 0.8359375f;
    return { (int) (s * ((float) meterHeight - lit)), (int) ((float) meterHeight * s) };
}

int Vu_Meter::firstLitRow (int lvl, float s)
{
    // The column's rows start one row (at scale s) below the meter's top.
    return rowsFor (lvl, s).unlit + (int) s;
}

juce::Rectangle<int> Vu_Meter::changedRows (int from, int to, float s, int width)
{
    const int a = firstLitRow (from, s), b = firstLitRow (to, s);
    if (a == b)
        return {};
    return { 0, juce::jmin (a, b), width, std::abs (a - b) };
}

void Vu_Meter::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    if (! kitPaintCachesEnabled() || ! paintsAtUnitScale (g) || w < 1 || h < 1)
    {
        paintAt (g, level);
        return;
    }
    if (! outFace.isValid() || outFace.getBounds() != getLocalBounds())
    {
        // Composed in the opaque form the pages' pictures have, so that copying a face
        // gives the same pixels as painting in place.
        for (auto* face : { &outFace, &litFace })
        {
            *face = juce::Image (juce::Image::RGB, w, h, true);
            juce::Graphics fg (*face);
            paintAt (fg, face == &outFace ? 0 : 127);
        }
    }
    // Filled from the faces rather than drawn: a fill clips as a list of rectangles, while a
    // drawn image is cut out of an edge table of its size row by row, which costs more than
    // the copy (the fader over the meter's last column makes the clip narrower than it).
    const int split = juce::jlimit (0, h, firstLitRow (level, scale));
    if (split > 0)
    {
        g.setTiledImageFill (outFace, 0, 0, 1.0f);
        g.fillRect (0, 0, w, split);
    }
    if (split < h)
    {
        g.setTiledImageFill (litFace, 0, 0, 1.0f);
        g.fillRect (0, split, w, h - split);
    }
}

void Vu_Meter::releasePictures()
{
    outFace = {};
    litFace = {};
}

void Vu_Meter::paintAt (juce::Graphics& g, int lvl) const
{
    const float s = scale;
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (outlineColour));
    g.drawRoundedRectangle (0.0f, 0.0f, 5.0f * s, 109.0f * s, 2.0f * s, s);

    const auto rows = rowsFor (lvl, s);
    const int x = (int) s, y = (int) s;
    if (rows.unlit > 0)
    {
        g.setOpacity (unlitOpacity);
        g.drawImage (meter, x, y, meterWidth, rows.unlit, 0, 0, meterWidth, rows.unlit);
    }
    if (rows.bottom > rows.unlit)
    {
        g.setOpacity (1.0f);
        g.drawImage (meter, x, rows.unlit + y, meterWidth, rows.bottom - rows.unlit, 0, rows.unlit, meterWidth, rows.bottom - rows.unlit);
    }
}
