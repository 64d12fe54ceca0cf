#include "Vu_Meter.h"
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
    level = juce::jmin (newLevel, 127);
    repaint();
    startTimer (decayIntervalMs);
}

void Vu_Meter::timerCallback()
{
    level -= decayStep;
    if (level < outBelow)
    {
        level = 0;
        stopTimer();
    }
    repaint();
}

Vu_Meter::Rows Vu_Meter::rowsFor (int lvl, float s)
{
    // 107 rows for 128 levels.
    const float lit = (float) lvl * 0.8359375f;
    return { (int) (s * ((float) meterHeight - lit)), (int) ((float) meterHeight * s) };
}

void Vu_Meter::paint (juce::Graphics& g)
{
    const float s = scale;
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (outlineColour));
    g.drawRoundedRectangle (0.0f, 0.0f, 5.0f * s, 109.0f * s, 2.0f * s, s);

    const auto rows = rowsFor (level, s);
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
