/*
 * Shows one channel's controller values as bars, level columns and wheel markers.
 * setControllerValue stores a value and invalidates just that element's area; paint then draws the
 * whole display from the stored values. The drawing scale set by setScaledPosition feeds both, so
 * a position changed in paint needs the same change in repaintArea, or old pixels stay behind.
 */
#include "ChannelCntrClass.h"

#include "KitFont.h"
#include "KnobWheelSkin.h"

#include "SkinImage.h"

#include "VX9Resources.h"

using namespace KnobWheelSkin;

namespace
{
constexpr int levelThresholds[] = { 1, 14, 28, 42, 56, 70, 84, 98, 112, 126 };
// Far enough left that a bar placed here is clipped away entirely.
constexpr int hiddenBarX = -1000;
constexpr int firstVisibleBar = 4;
} // namespace

ChannelCntrClass::ChannelCntrClass (int channelNumber)
    : channel (channelNumber),
      background (loadSkinImage (VX9Resources::ChannelBackground_png, VX9Resources::ChannelBackground_pngSize)),
      barHandle (loadSkinImage (VX9Resources::ChannelBarHandle_png, VX9Resources::ChannelBarHandle_pngSize)),
      levelStrip (loadSkinImage (VX9Resources::ChannelLevelStrip_png, VX9Resources::ChannelLevelStrip_pngSize)),
      wheelMarker (loadSkinImage (VX9Resources::ChannelWheelMarker_png, VX9Resources::ChannelWheelMarker_pngSize))
{
    // The pitch wheel rests in the middle of 0-127; the other elements start at 0.
    values[pitchWheel] = 64;
    setOpaque (true);
}

void ChannelCntrClass::setScaledPosition (float scale, int x, int y)
{
    // Scale 2 gives the full 460 x 160, scale 1 gives 230 x 80.
    s = scale / 2.0f;
    setBounds (x, y, (int) (460.0f * s), (int) (160.0f * s));
}

void ChannelCntrClass::setControllerValue (int element, juce::uint8 value)
{
    if (element < 0 || element >= elementCount)
        return;
    // Values above 127 turn negative: 200 is stored as -56, which lights no level column.
    values[(size_t) element] = (juce::int8) value;
    repaint (repaintArea (element, s));
}

int ChannelCntrClass::getControllerValue (int element) const
{
    return element >= 0 && element < elementCount ? values[(size_t) element] : 0;
}

int ChannelCntrClass::barX (int bar)
{
    return bar >= firstVisibleBar && bar <= lastBar ? visibleBarX[bar - firstVisibleBar] : hiddenBarX;
}

int ChannelCntrClass::levelColumn (int v)
{
    int n = 0;
    // The comparison is strict: 14 passes only the first threshold and gives column 1, 15 gives
    // column 2, and 127 passes all ten.
    for (int t : levelThresholds)
        n += v > t ? 1 : 0;
    return n;
}

juce::Rectangle<int> ChannelCntrClass::levelColumnSource (int column)
{
    return { levelColumnWidth * column, 0, levelColumnWidth, levelColumnHeight };
}

juce::Rectangle<int> ChannelCntrClass::repaintArea (int element, float sc)
{
    auto t = [] (float v) { return (int) v; };
    // The bar's x is not multiplied by the scale, just as in paint; the fixed 4 pixels keep the
    // width from shrinking fully with it. At scale 0.5 the area is 10 wide, at 1 it is 17.
    if (element >= firstBar && element <= lastBar)
        return { barX (element), t (34.0f * sc), t (13.0f * sc + 4.0f), t (104.0f * sc) };
    if (element == 9 || element == 10)
        return { t ((element == 9 ? 50.0f : 87.0f) * sc), t (34.0f * sc), t (8.0f * sc), t (5.0f * sc) };
    // A wheel's area runs from the marker's top at 127 to its bottom at 0, so that a
    // marker leaving either end is wiped.
    if (element == pitchWheel || element == modulationWheel)
        return { t ((element == pitchWheel ? 31.0f : 60.0f) * sc), t (61.0f * sc), t (15.0f * sc), t (77.0f * sc) };
    return {};
}

void ChannelCntrClass::paint (juce::Graphics& g)
{
    // Stretched over the whole component, so it must come first and everything else lies on top.
    g.drawImage (background, 0, 0, getWidth(), getHeight(), 0, 0, background.getWidth(), background.getHeight());

    g.setColour (juce::Colour (numberColour));
    g.setFont (kitFont (24.0f * s));
    g.drawText (juce::String (channel + 1), (int) (12.0f * s), (int) (20.0f * s), 20, (int) (16.0f * s),
                juce::Justification::left, false);

    // Bars 0-3 pass through here too, but their x puts them outside the component.
    for (int bar = firstBar; bar <= lastBar; ++bar)
    {
        const int v = values[(size_t) bar];
        const int x = barX (bar);
        g.drawImageAt (barHandle, x, barHandleY (v, s));
        const auto source = levelColumnSource (levelColumn (v));
        // Source and target sizes are equal, so the column is copied pixel for pixel at every
        // scale, like the handle.
        g.drawImage (levelStrip, x + levelColumnOffsetX, levelColumnY, source.getWidth(), source.getHeight(),
                     source.getX(), source.getY(), source.getWidth(), source.getHeight());
    }

    // Wheel markers, unlike the bars, shrink and grow with the scale in both size and position.
    const int markerWidth = (int) ((float) wheelMarkerWidth * s), markerHeight = (int) ((float) wheelMarkerHeight * s);
    for (auto [element, markerX] : { std::pair { (int) pitchWheel, pitchMarkerX }, std::pair { (int) modulationWheel, modulationMarkerX } })
        g.drawImage (wheelMarker, (int) ((float) markerX * s), wheelMarkerY (values[(size_t) element], s), markerWidth, markerHeight,
                     0, 0, wheelMarkerWidth, wheelMarkerHeight);
}

void ChannelCntrClass::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}
