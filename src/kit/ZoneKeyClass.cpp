/*
 * Shows a range of keys on a small keyboard picture and lets a drag move the range as a whole. The
 * setters clamp the keys and repaint; shading turns them into pixel edges, which paint darkens on
 * both sides. A press stores the starting point, each drag works out the range from it, and a
 * change message tells the owner to read the keys again.
 */
#include "ZoneKeyClass.h"
#include "SkinImage.h"

#include "ScrollKeysSkin.h"

#include "VX9Resources.h"

using namespace ScrollKeysSkin;

namespace
{
int clampKey (int key)
{
    return juce::jlimit (0, 127, key);
}
} // namespace

// The picture is chosen by keyboardWidth, not by the argument, so keyboardWidth must stay declared
// before picture in the class.
ZoneKeyClass::ZoneKeyClass (int width, int modeToUse)
    : keyboardWidth (width == wideKeysWidth ? wideKeysWidth : narrowKeysWidth),
      mode (modeToUse),
      picture (keyboardWidth == wideKeysWidth
                   ? loadSkinImage (VX9Resources::ZoneKeys505_png, VX9Resources::ZoneKeys505_pngSize)
                   : loadSkinImage (VX9Resources::ZoneKeys341_png, VX9Resources::ZoneKeys341_pngSize))
{
    setOpaque (true);
}

void ZoneKeyClass::setSingleKey (int key)
{
    lowKey = highKey = clampKey (key);
    repaint();
}

void ZoneKeyClass::setKeyRange (int low, int high)
{
    lowKey = clampKey (low);
    highKey = clampKey (high);
    repaint();
}

// Only the size is scaled, truncated to whole pixels; x and y are taken as they come.
void ZoneKeyClass::setScaledBounds (float newScale, int x, int y, int width, int height)
{
    scale = newScale;
    setBounds (x, y, (int) ((float) width * scale), (int) ((float) height * scale));
}

ZoneKeyClass::Shading ZoneKeyClass::shading() const
{
    const int pictureHeight = keyboardWidth == wideKeysWidth ? wideKeysHeight : narrowKeysHeight;
    // The right edge is taken from the key after the high one, so the high key itself stays clear.
    // At high key 127 this asks keyX for key 128.
    return { { 0, 0, (int) ((float) keyboardWidth * scale), (int) ((float) pictureHeight * scale) },
             (int) ((float) keyX (keyboardWidth, lowKey) * scale),
             (int) ((float) keyX (keyboardWidth, highKey + 1) * scale) };
}

void ZoneKeyClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    const auto sh = shading();
    g.drawImage (picture, 0, 0, sh.picture.getWidth(), sh.picture.getHeight(), 0, 0, picture.getWidth(), picture.getHeight());
    g.setColour (juce::Colour (shadeColour));
    g.fillRect (0, 0, sh.left, sh.picture.getHeight());
    // The width given is the whole component's, so the rectangle runs past the right edge and is
    // clipped there.
    g.fillRect (sh.right, 0, getWidth(), sh.picture.getHeight());
}

void ZoneKeyClass::mouseDown (const juce::MouseEvent& e)
{
    if (clickOnly)
    {
        sendChangeMessage();
        return;
    }
    pressX = e.x;
    highKeyAtPress = highKey;
    dragging = true;
}

void ZoneKeyClass::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;
    const float pixelsPerKey = (float) keyboardWidth / 127.0f;
    // Counted from the press, not from the last event, so truncation does not add up. On the 505
    // strip a key is about 3.98 pixels: 40 pixels to the right turn 36-60 into 46-70.
    const int newHigh = highKeyAtPress - (int) ((float) (pressX - e.x) / pixelsPerKey);
    if (newHigh == highKey)
        return;
    const int span = juce::jmax (0, highKey - lowKey);
    // With the span as lower limit the low key cannot fall below 0: 36-60 pushed far left stops at
    // 0-24.
    highKey = juce::jlimit (span, 127, newHigh);
    lowKey = highKey - span;
    repaint();
    // Also when the range stood at an end already: the owner re-reads it either way.
    sendChangeMessage();
}

void ZoneKeyClass::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
}
