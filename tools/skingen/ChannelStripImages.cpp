// The level meter's column and the channel controller strip: its background with the bar
// slots and wheel tracks, the bar handle, the level columns and the wheel marker.
#include "Palette.h"
#include "RaisedPlate.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "kit/KnobWheelSkin.h"

#include <cmath>

namespace
{
using namespace KnobWheelSkin;

/** The meters' grading: green at the bottom (t = 0), amber, red at the top (t = 1). */
juce::Colour levelColour (float t)
{
    const juce::Colour green (0xFF2BD45A), amber (0xFFFFB21E), red (0xFFFF3426);
    if (t < 0.62f)
        return green.interpolatedWith (green.brighter (0.15f), t / 0.62f);
    if (t < 0.82f)
        return green.interpolatedWith (amber, (t - 0.62f) / 0.2f);
    return amber.interpolatedWith (red, juce::jmin (1.0f, (t - 0.82f) / 0.12f));
}

void tick (juce::Graphics& g, float x, float y, float length, bool major)
{
    g.setColour ((major ? Palette::steelLight : Palette::steel).withAlpha (major ? 0.9f : 0.6f));
    g.fillRect (x, y, length, 1.0f);
}

constexpr float s = usualDrawingScale;
} // namespace

VX9_SKIN_IMAGE ("MeterColumn.png", meterWidth, meterHeight)
{
    // Segments of two lit rows over a dark row, graded from the bottom up.
    for (int y = 0; y < meterHeight; ++y)
    {
        const int fromBottom = meterHeight - 1 - y;
        const float t = (float) fromBottom / (float) (meterHeight - 1);
        const bool gap = fromBottom % 3 == 2;
        for (int x = 0; x < meterWidth; ++x)
        {
            auto c = levelColour (t);
            // The middle of the column catches the most light.
            c = x == 1 ? c.brighter (0.12f) : c.darker (0.18f);
            image.setPixelAt (x, y, gap ? c.interpolatedWith (Palette::black, 0.82f) : c);
        }
    }
}

VX9_SKIN_IMAGE ("ChannelBackground.png", channelWidth, channelHeight)
{
    juce::Graphics g (image);
    RaisedPlate::draw (g, image.getBounds().toFloat().reduced (0.5f), 4.0f, Palette::graphite, Palette::charcoal, 0.04f, 91, 1.5f);

    // The channel number's plate, where the strip writes the number.
    RaisedPlate::sink (g, { 4.0f, 7.0f, 32.0f, 17.0f }, 3.0f);

    // The wheel tracks: a groove the markers ride on, with its top, centre and bottom.
    const float markerW = (float) (int) ((float) wheelMarkerWidth * s), markerH = (float) (int) ((float) wheelMarkerHeight * s);
    for (int markerX : { pitchMarkerX, modulationMarkerX })
    {
        const float x = (float) (int) ((float) markerX * s);
        const float top = (float) wheelMarkerY (127, s), bottom = (float) wheelMarkerY (0, s) + markerH;
        RaisedPlate::sink (g, { x - 1.0f, top - 2.0f, markerW + 2.0f, bottom - top + 4.0f }, 2.0f);
        for (int v : { 127, 64, 0 })
            tick (g, x + markerW + 2.0f, (float) wheelMarkerY (v, s) + markerH / 2.0f, v == 64 ? 4.0f : 3.0f, v == 64);
    }

    // The bar slots: a groove for the handle and a well for the level column beside it.
    const float handleTop = (float) barHandleY (127, s), handleBottom = (float) barHandleY (0, s) + barHandleHeight;
    for (int x : visibleBarX)
    {
        const float cx = (float) x + barHandleWidth / 2.0f;
        RaisedPlate::sink (g, { cx - 1.5f, handleTop + 1.0f, 3.0f, handleBottom - handleTop - 2.0f }, 1.5f);
        RaisedPlate::sink (g, { (float) (x + levelColumnOffsetX) - 1.0f, (float) levelColumnY - 1.0f,
                     (float) levelColumnWidth + 2.0f, (float) levelColumnHeight + 2.0f }, 1.0f);
    }
    // The bars' scale, left of the first slot.
    for (int v : { 127, 96, 64, 32, 0 })
    {
        const bool major = v == 127 || v == 64 || v == 0;
        tick (g, (float) visibleBarX[0] - 7.0f, (float) barHandleY (v, s) + barHandleHeight / 2.0f, major ? 4.0f : 3.0f, major);
    }

    // Engraved dividers between the wheel group, the bar group and the plain end.
    for (float x : { 52.0f, 152.0f })
    {
        g.setColour (Palette::black.withAlpha (0.7f));
        g.fillRect (x, 8.0f, 1.0f, (float) channelHeight - 16.0f);
        g.setColour (Palette::white.withAlpha (0.12f));
        g.fillRect (x + 1.0f, 8.0f, 1.0f, (float) channelHeight - 16.0f);
    }
    // A vent grille in the plain end.
    for (int i = 0; i < 9; ++i)
    {
        juce::Path slot;
        slot.addRoundedRectangle (166.0f, 14.0f + 6.0f * (float) i, 50.0f, 2.5f, 1.2f);
        g.setColour (Palette::recess);
        g.fillPath (slot);
        g.setColour (Palette::white.withAlpha (0.10f));
        g.fillRect (167.0f, 16.5f + 6.0f * (float) i, 48.0f, 0.8f);
    }
}

VX9_SKIN_IMAGE ("ChannelBarHandle.png", barHandleWidth, barHandleHeight)
{
    juce::Graphics g (image);
    RaisedPlate::draw (g, { 0.5f, 0.5f, (float) barHandleWidth - 1.0f, (float) barHandleHeight - 1.0f }, 1.5f,
                       Palette::steelLight, Palette::steelDark, 0.04f, 93, 1.0f);
    g.setColour (Palette::accentPale);
    g.fillRect (1.0f, (float) barHandleHeight / 2.0f - 0.5f, (float) barHandleWidth - 2.0f, 1.0f);
}

VX9_SKIN_IMAGE ("ChannelLevelStrip.png", levelStripWidth, levelColumnHeight)
{
    // Column n lights the n lowest of its ten segments.
    for (int n = 0; n < levelColumnCount; ++n)
        for (int segment = 0; segment < levelSegmentCount; ++segment)
        {
            const bool lit = segment < n;
            const auto colour = levelColour ((float) segment / (float) (levelSegmentCount - 1));
            const int bottom = levelColumnHeight - 1 - segment * levelSegmentPitch;
            for (int row = 0; row < levelSegmentPitch - 1; ++row)
                for (int x = 0; x < levelColumnWidth; ++x)
                {
                    auto c = lit ? (x == 1 ? colour.brighter (0.1f) : colour.darker (0.15f))
                                 : colour.interpolatedWith (Palette::recess, 0.86f);
                    image.setPixelAt (levelColumnWidth * n + x, bottom - row, c);
                }
        }
}

VX9_SKIN_IMAGE ("ChannelWheelMarker.png", wheelMarkerWidth, wheelMarkerHeight)
{
    juce::Graphics g (image);
    juce::Path cap;
    cap.addRoundedRectangle (0.5f, 0.5f, (float) wheelMarkerWidth - 1.0f, (float) wheelMarkerHeight - 1.0f, 3.0f);
    juce::ColourGradient fill (Palette::accentPale, 0.0f, 0.0f, Palette::accent, 0.0f, (float) wheelMarkerHeight, false);
    g.setGradientFill (fill);
    g.fillPath (cap);
    SkinLook::softBevel (g, cap, 1.5f, 0.6f, 0.5f);
    g.setColour (Palette::white);
    g.fillRect (2.0f, (float) wheelMarkerHeight / 2.0f - 1.0f, (float) wheelMarkerWidth - 4.0f, 2.0f);
    g.setColour (Palette::recess);
    g.strokePath (cap, juce::PathStrokeType (1.0f));
}
