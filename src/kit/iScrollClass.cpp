/*
 * Runs a vertical slider whose position grows from the bottom of its track to the top. place sets
 * the bounds and loads the pictures, and must come before the first paint. A drag goes through
 * positionAt to setPosition, which clamps, repaints and broadcasts; paint uses knobTop for the way
 * back from position to pixels.
 */
#include "iScrollClass.h"
#include "SkinImage.h"

#include "ValueControlSkin.h"

#include "VX9Resources.h"

#include <cmath>

iScrollClass::iScrollClass() = default;

void iScrollClass::place (int x)
{
    setBounds (x, 60, 80, 480);
    using namespace VX9Resources;
    topCap = loadSkinImage (ChooserScrollTop_png, ChooserScrollTop_pngSize);
    bottomCap = loadSkinImage (ChooserScrollBottom_png, ChooserScrollBottom_pngSize);
    knob = loadSkinImage (ChooserScrollKnob_png, ChooserScrollKnob_pngSize);
    // Without a picture the skin's standard sizes stand in, so the layout still has usable
    // heights.
    capHeight = topCap.isValid() ? topCap.getHeight() : ValueControlSkin::scrollCapSize;
    knobHeight = knob.isValid() ? knob.getHeight() : ValueControlSkin::scrollKnobHeight;
}

void iScrollClass::setPosition (int newPosition, bool notify)
{
    if (newPosition == position)
        return;
    // The outer jmax wins over a negative maximum, so an empty list, whose maximum is -1, gives
    // position 0. setMaximum does not clamp the position, so a call here should follow a lowered
    // maximum.
    const int clamped = juce::jmax (0, juce::jmin (newPosition, maximum));
    if (clamped == position)
        return;
    position = clamped;
    repaint();
    if (notify)
        sendChangeMessage();
}

int iScrollClass::knobTop (int pos, int max)
{
    if (max <= 0)
        return 0;
    // For position 25 of 100 this is 75 * 406 / 100 = 304.5, cut to 304.
    return (int) ((double) (max - pos) * (trackLength - ValueControlSkin::scrollKnobHeight) / max);
}

int iScrollClass::positionAt (int y, int max)
{
    const double travel = 480 - ValueControlSkin::scrollKnobHeight - 2 * ValueControlSkin::scrollCapSize;
    // The 21 is half the knob's height, so the knob's middle follows the pointer. With maximum
    // 100, y 37 gives 100, y 240 gives 50 and y 443 gives 0; results beyond the ends are clamped
    // by setPosition.
    return (int) std::trunc ((double) max - (double) (y - 21 - ValueControlSkin::scrollCapSize) * max / travel);
}

void iScrollClass::paint (juce::Graphics& g)
{
    const int width = getWidth();
    g.drawImage (topCap, 0, 0, width, capHeight, 0, 0, topCap.getWidth(), topCap.getHeight());
    g.drawImage (bottomCap, 0, 480 - capHeight, width, capHeight, 0, 0, bottomCap.getWidth(), bottomCap.getHeight());

    // The track is drawn at the knob's width, then stretched across the slider.
    juce::Image track (juce::Image::ARGB, ValueControlSkin::scrollKnobWidth, trackLength, true);
    {
        juce::Graphics t (track);
        t.setColour (juce::Colour (trackFillColour));
        t.fillRect (track.getBounds());
        t.setColour (juce::Colours::black);
        t.drawRect (track.getBounds(), 1);
        // knobTop counts from the track's top, so the knob is drawn inside the track image, and
        // the cap's height is added only when that image is placed.
        t.drawImageAt (knob, 0, knobTop (position, maximum));
    }
    g.drawImage (track, 0, capHeight, width, trackLength, 0, 0, track.getWidth(), trackLength);
}

void iScrollClass::mouseDrag (const juce::MouseEvent& e)
{
    if (maximum > 0)
        setPosition (positionAt (e.y, maximum), true);
}
