/*
 * Turns drags and wheel notches into a stepped value and draws the dial frame that matches it.
 * Both gestures end in setValue, which broadcasts and repaints on a real change. Painting layers
 * the page copy, a shadow and the cached frame. Placement is kept apart: a stored home position is
 * the base for temporary moves.
 */
#include "BigKnob.h"
#include "SkinImage.h"

#include "KnobWheelSkin.h"

#include <cmath>

using namespace KnobWheelSkin;

namespace
{
constexpr int knobSize = 120;
constexpr int dialDrawSize = 100;
// Centre of the 100-pixel dial drawn at the top left, not of the 120-pixel component; pointer
// angles are measured around it.
constexpr int centre = dialDrawSize / 2;
} // namespace

BigKnob::BigKnob()
    : maximum (dialMaximum)
{
    setSize (knobSize, knobSize);
}

void BigKnob::setValue (int newValue)
{
    if (newValue < 0 || newValue > maximum || newValue == value)
        return;
    value = newValue;
    // Compared before lastValue is overwritten. A wheel wrap from maximum to 0 therefore counts as
    // -1.
    direction = value > lastValue ? 1 : -1;
    lastValue = value;
    sendChangeMessage();
    repaint();
}

void BigKnob::setBackgroundFrom (const juce::Image& page)
{
    setOpaque (true);
    background = juce::Image (juce::Image::RGB, knobSize, knobSize, true);
    {
        // Whatever of the area lies outside the page stays black.
        juce::Graphics g (background);
        g.fillAll (juce::Colours::black);
        if (page.isValid())
            g.drawImageAt (page, -20, -20);
    }
    backgroundSet = true;
    repaint();
}

void BigKnob::setHomeBounds (int x, int y, int height)
{
    homeX = x;
    homeY = y;
    homeWidth = knobSize;
    homeHeight = height;
    setBounds (homeX, homeY, homeWidth, homeHeight);
}

// Offsets start from home, not from the current bounds, so repeated moves do not add up.
void BigKnob::moveFromHome (int dx, int dy)
{
    setBounds (homeX + dx, homeY + dy, homeWidth, homeHeight);
}

// Unlike moveFromHome this rewrites home, so later moves start from here.
void BigKnob::setHorizontalOffset (int dx)
{
    homeX = baseX + dx;
    homeY = baseY;
    setBounds (homeX, homeY, homeWidth, homeHeight);
}

double BigKnob::pointerAngle (int x, int y)
{
    const int dx = x - centre, dy = y - centre;
    double a = 0.0;
    // Both axes are settled first, which keeps a zero dy out of the division below.
    if (dy == 0)
        a = dx > 0 ? 270.0 : (dx < 0 ? 90.0 : 0.0);
    else if (dx == 0)
        a = dy < 0 ? 180.0 : 0.0;
    else
    {
        // Up and right at (80, 20), dx is 30 and dy -30, so t is -45 and the angle 225.
        const double t = juce::radiansToDegrees (std::atan ((double) dx / (double) dy));
        if (dy < 0)
            a = 180.0 - t; // above the centre, on either side
        else
            a = dx > 0 ? 360.0 - t : -t;
    }
    return juce::jlimit (0.0, 360.0, a);
}

int BigKnob::valueAtPointer (int x, int y, int max)
{
    // Truncates: with maximum 35, straight up is 180 degrees, 17.5 steps, hence 17.
    return juce::jlimit (0, max, (int) (max * pointerAngle (x, y) / 360.0));
}

int BigKnob::stripFrameFor (int v, int max)
{
    // The strip starts at another angle than the value does: value 0 shows frame 19, and with
    // maximum 35, 16 shows 35 and 17 shows 1.
    const int f = max > 0 ? juce::jlimit (0, dialFrameCount - 1, (int) (((float) v * 360.0f / (float) max) / 10.0f)) : 0;
    return f > 16 ? f - 16 : f + 19;
}

juce::Rectangle<int> BigKnob::stripSource (int stripFrame)
{
    return { dialFramePitch * stripFrame, 0, dialFrameSize, dialFrameSize };
}

void BigKnob::paint (juce::Graphics& g)
{
    if (backgroundSet)
        g.drawImageAt (background, 0, 0);
    g.setColour (juce::Colour (shadowColour));
    g.fillEllipse (3.0f, 3.0f, 102.0f, 102.0f);
    const int n = stripFrameFor (value, maximum);
    if (n != shownStripFrame)
    {
        // Only the frame shown is decoded, and only until it is drawn at its size.
        const auto frame = loadSkinCell ("BigKnobFrame", n, 0);
        shownFrame = juce::Image (juce::Image::ARGB, dialDrawSize, dialDrawSize, true);
        juce::Graphics fg (shownFrame);
        fg.drawImage (frame, 0, 0, dialDrawSize, dialDrawSize, 0, 0, dialFrameSize, dialFrameSize);
        shownStripFrame = n;
    }
    // The shadow colour's alpha would otherwise carry over and make the dial translucent.
    g.setOpacity (1.0f);
    g.drawImageAt (shownFrame, 0, 0);
}

void BigKnob::mouseDrag (const juce::MouseEvent& e)
{
    angle = (int) pointerAngle (e.x, e.y);
    setValue (valueAtPointer (e.x, e.y, maximum));
}

void BigKnob::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY > 0.0f)
        setValue (value + 1 > maximum ? 0 : value + 1);
    else if (wheel.deltaY < 0.0f)
        setValue (value - 1 < 0 ? maximum : value - 1);
}
