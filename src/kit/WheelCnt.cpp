/*
 * Turns drags, mouse wheel turns and spring-back releases into a value from 0 to 127. They all go
 * through setValue, which clamps, picks the strip frame, broadcasts and repaints. Painting hands
 * the frame number to the cached face together with paintFrame, which loads the strip if it is not
 * there.
 */
#include "WheelCnt.h"
#include "SkinImage.h"

#include "KnobWheelSkin.h"

#include "VX9Resources.h"

using namespace KnobWheelSkin;

namespace
{
// Spreads the values over frames 0 to 34, nearly four values to a frame: 3 gives 0.80 and frame 0,
// 4 gives 1.07 and frame 1, and the centre, 64, gives frame 17.
constexpr float frameFactor = 34.0f / 127.0f;
} // namespace

WheelCnt::WheelCnt (int initialValue, bool spring)
    : springReturn (spring)
{
    value = juce::jlimit (minimum, maximum, (float) initialValue);
    frame = frameFor (value);
    setOpaque (true);
}

juce::MouseCursor WheelCnt::getMouseCursor()
{
    return juce::MouseCursor::PointingHandCursor;
}

void WheelCnt::setBoundsF (float x, float y, float width, float height)
{
    // Kept apart from the component's whole-pixel bounds: a width of 10.9 makes the component 10
    // wide, while getBoundsF still returns 10.9.
    boundsX = x;
    boundsY = y;
    boundsWidth = width;
    boundsHeight = height;
    setBounds ((int) x, (int) y, (int) width, (int) height);
}

void WheelCnt::setValue (int newValue, bool notify)
{
    const float clamped = juce::jlimit (minimum, maximum, (float) newValue);
    // Compared after clamping, so that pushing on past an end, such as 128 when at 127, neither
    // broadcasts nor repaints.
    if (clamped == value)
        return;
    value = clamped;
    frame = frameFor (value);
    // The message is delivered later, from the message loop, so several quick changes may reach a
    // listener as one, with the latest value.
    if (notify)
        sendChangeMessage();
    repaint();
}

int WheelCnt::frameFor (float v)
{
    return juce::jlimit (0, wheelFrameCount - 1, (int) (frameFactor * v));
}

juce::Rectangle<int> WheelCnt::stripSource (int f)
{
    return { f * wheelFramePitch + wheelFirstFrameX, 0, wheelFrameWidth, wheelFrameHeight };
}

void WheelCnt::paint (juce::Graphics& g)
{
    face.draw (g, getWidth(), getHeight(), (juce::uint64) frame, [this] (juce::Graphics& fg) { paintFrame (fg); });
}

void WheelCnt::paintFrame (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    // Decoded when a frame first shows: the drawer that holds the wheel starts closed.
    if (! strip.isValid())
        strip = loadSkinImage (VX9Resources::WheelStrip_png, VX9Resources::WheelStrip_pngSize);
    const auto source = stripSource (frame);
    g.drawImage (strip, 0, 0, getWidth(), getHeight(), source.getX(), source.getY(), source.getWidth(), source.getHeight());
}

void WheelCnt::mouseDown (const juce::MouseEvent& e)
{
    dragStartY = e.y;
    valueAtPress = (int) value;
}

void WheelCnt::mouseDrag (const juce::MouseEvent& e)
{
    // Counted from the press, not from the last event: pressed at 120 and dragged up 20 pixels,
    // the wheel asks for 140 and stays at 127, and the pointer must come back more than 13 pixels
    // before the value falls.
    const int wanted = valueAtPress + (dragStartY - e.y);
    if ((float) wanted != value)
        setValue (wanted, true);
}

void WheelCnt::mouseUp (const juce::MouseEvent&)
{
    if (springReturn)
        setValue (restValue, true);
}

void WheelCnt::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // One step per event, however large deltaY is; a purely sideways scroll has a deltaY of 0 and
    // changes nothing.
    if (wheel.deltaY > 0.0f)
        setValue ((int) value + 1, true);
    else if (wheel.deltaY < 0.0f)
        setValue ((int) value - 1, true);
}
