/*
 * Turns pointer input into a position or a value range for one component that works as a scroll
 * bar, a range bar or a drag surface, and paints it to match. setStyleAndBounds comes first, since
 * it picks the mode and, for a scroll bar, the pictures and sizes that painting and hit testing
 * measure with. A press decides whether a drag may follow and records where it started; drag
 * events then work from that record. Changes go through setters that clamp, store and send a
 * change message, after which the owner reads the public members.
 */
#include "LscrollClass.h"

#include "ScrollKeysSkin.h"

#include "SkinImage.h"

#include "VX9Resources.h"

using namespace ScrollKeysSkin;

namespace
{
/** trunc(distance / (span / steps)): how many steps a pointer movement makes; no movement
    when the bar has no span or no steps. */
int stepsFor (int distance, float span, int steps)
{
    // Truncation is toward zero in both directions, so small movements either way give 0. With a
    // span of 254 and 127 steps a step is 2 pixels, and a distance of 20 gives 10 steps, -20 gives
    // -10.
    if (steps == 0 || span <= 0.0f)
        return 0;
    return (int) ((float) distance / (span / (float) steps));
}
} // namespace

LscrollClass::LscrollClass()
{
    // Opaque means JUCE paints nothing behind this component, so paint has to cover its whole
    // area.
    setOpaque (true);
}

void LscrollClass::setStyleAndBounds (int newOrientation, int x, int y, int width, int height, int newMode)
{
    orientation = newOrientation;
    mode = newMode;
    boundsX = (float) x;
    boundsY = (float) y;
    boundsWidth = (float) width;
    boundsHeight = (float) height;
    setBounds (x, y, width, height);
    if (mode == scrollBar)
    {
        if (orientation == horizontal)
        {
            firstCap = loadSkinImage (VX9Resources::LscrollCapLeft_png, VX9Resources::LscrollCapLeft_pngSize);
            secondCap = loadSkinImage (VX9Resources::LscrollCapRight_png, VX9Resources::LscrollCapRight_pngSize);
            thumb = loadSkinImage (VX9Resources::LscrollThumbHorizontal_png, VX9Resources::LscrollThumbHorizontal_pngSize);
        }
        else
        {
            firstCap = loadSkinImage (VX9Resources::LscrollCapUp_png, VX9Resources::LscrollCapUp_pngSize);
            secondCap = loadSkinImage (VX9Resources::LscrollCapDown_png, VX9Resources::LscrollCapDown_pngSize);
            thumb = loadSkinImage (VX9Resources::LscrollThumbVertical_png, VX9Resources::LscrollThumbVertical_pngSize);
        }
        // The qualifier is needed: inside a method the plain name capSize means the member, which
        // would then be assigned to itself.
        capSize = ScrollKeysSkin::capSize;
        thumbSize = thumbLength;
    }
    else if (mode == rangeBar)
    {
        backgroundColour = 0xFF000000;
        frameColour = 0x88555555;
        rangeColour = 0x55CCCCCC;
        // Stored directly, without clamping or a change message, so calling this again for a range
        // bar puts both values back.
        position = 0;
        maximum = 127;
    }
}

void LscrollClass::setRangeMarks (int low, int high)
{
    rangeLow = low;
    rangeHigh = high;
    // The drag surface paints neither range nor position, so a repaint would show nothing new.
    if (mode != dragSurface)
        repaint();
}

void LscrollClass::setPosition (int newPosition)
{
    if (newPosition == position)
        return;
    // The inner jmax keeps the limits in order, as jlimit requires, when maximum is negative. The
    // comparison after clamping makes a request past an end silent once the end is reached: at 100
    // of 100, a request for 105 changes nothing.
    const int clamped = juce::jlimit (0, juce::jmax (0, maximum), newPosition);
    if (clamped == position)
        return;
    position = clamped;
    if (mode != dragSurface)
        repaint();
    // JUCE delivers this message later and merges pending ones, so the owner finds the latest
    // state, not one call per change.
    sendChangeMessage();
}

void LscrollClass::scrollBy (int delta)
{
    setPosition (juce::jlimit (0, juce::jmax (0, maximum), position + delta));
}

void LscrollClass::setClamped (int newPosition)
{
    if (newPosition == position)
        return;
    position = juce::jlimit (minimum, juce::jmax (minimum, maximum), newPosition);
    sendChangeMessage();
}

void LscrollClass::moveRange (int newHigh)
{
    if (newHigh == rangeHigh)
        return;
    // Taken before rangeHigh changes, because the new low end is derived from it. The lower limit
    // of the new high end is the span itself, which stops the low end at 0: a range of 20 to 50
    // asked to end at 10 becomes 0 to 30.
    const int span = rangeHigh - rangeLow;
    rangeHigh = juce::jlimit (juce::jmin (span, maximum), maximum, newHigh);
    rangeLow = rangeHigh - span;
    sendChangeMessage();
}

int LscrollClass::slotAt (int x) const
{
    // One equal slot of the width per position.
    const int slot = maximum + 1 != 0 ? getWidth() / (maximum + 1) : 0;
    if (slot <= 0)
        return -1;
    return juce::jlimit (0, juce::jmax (0, maximum), (int) ((float) x / (float) slot));
}

int LscrollClass::lengthAlong() const
{
    return orientation == horizontal ? getWidth() : getHeight();
}

int LscrollClass::thumbStart() const
{
    if (maximum == 0)
        return capSize;
    // The thumb's travel is the length without caps and thumb, shared out over maximum. A length
    // of 280 with caps of 20 and a thumb of 40 leaves 200, so position 50 of 100 starts at 20 +
    // 100 = 120.
    return capSize + (int) ((float) (lengthAlong() - thumbSize - 2 * capSize) / (float) maximum * (float) position);
}

int LscrollClass::thumbOffsetInTrack() const
{
    if (maximum == 0)
        return 0;
    const int track = lengthAlong() - 2 * capSize;
    return (int) ((float) position * (float) (track - thumbSize) / (float) maximum);
}

std::pair<int, int> LscrollClass::rangeRows() const
{
    // Rows count down from the top while values grow upward, hence the subtraction from maximum.
    // At height 254 and maximum 127, a range of 27 to 100 covers rows 54 to 200.
    const float k = (float) getHeight() / 127.0f;
    return { (int) ((float) (maximum - rangeHigh) * k), (int) ((float) (maximum - rangeLow) * k) };
}

void LscrollClass::paint (juce::Graphics& g)
{
    // This opaque fill goes first because the drag surface and the vertical track are painted over
    // it in translucent colours.
    g.fillAll (juce::Colour (fillColour));
    const auto w = (float) getWidth(), h = (float) getHeight();
    if (mode == scrollBar)
        paintScrollBar (g);
    else if (mode == rangeBar)
    {
        const auto [y1, y2] = rangeRows();
        g.setColour (juce::Colour (backgroundColour));
        g.fillAll();
        g.setColour (juce::Colour (frameColour));
        g.drawRect (getLocalBounds(), 2);
        g.setColour (juce::Colour (rangeColour));
        g.fillRect (0, y1, getWidth(), y2 - y1);
    }
    else
    {
        g.setColour (juce::Colour (surfaceColour));
        g.fillRoundedRectangle (0.0f, 0.0f, w, h, 10.0f);
        g.setColour (juce::Colours::black);
        g.drawRoundedRectangle (0.0f, 0.0f, w, h, 10.0f, 1.0f);
    }
}

void LscrollClass::paintScrollBar (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const int track = lengthAlong() - 2 * capSize;
    const int offset = thumbOffsetInTrack();
    if (orientation == vertical)
    {
        g.drawImage (firstCap, 0, 0, w, capSize, 0, 0, firstCap.getWidth(), firstCap.getHeight());
        g.drawImage (secondCap, 0, h - capSize, w, capSize, 0, 0, secondCap.getWidth(), secondCap.getHeight());
        if (track <= 0)
            return;
        // The track is laid out trackThickness wide and stretched across the bar.
        juce::Graphics::ScopedSaveState save (g);
        // The transform moves the origin below the first cap, so the track and thumb are drawn
        // from 0 and the thumb's offset is used without capSize. The horizontal branch has no
        // transform and adds capSize itself.
        g.addTransform (juce::AffineTransform::scale ((float) w / (float) trackThickness, 1.0f).translated (0.0f, (float) capSize));
        g.reduceClipRegion (0, 0, trackThickness, track);
        g.setColour (juce::Colour (verticalTrackColour));
        g.fillRect (1, 1, trackThickness - 2, track - 2);
        g.setColour (juce::Colours::black);
        g.drawRect (0, 0, trackThickness, track, 1);
        g.drawImageAt (thumb, 0, offset);
    }
    else
    {
        const int capHeight = firstCap.getHeight();
        g.drawImage (firstCap, 0, 0, capSize, capHeight, 0, 0, firstCap.getWidth(), firstCap.getHeight());
        g.drawImage (secondCap, w - capSize, 0, capSize, capHeight, 0, 0, secondCap.getWidth(), secondCap.getHeight());
        if (track <= 0)
            return;
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (capSize, 0, track, trackThickness);
        g.setColour (juce::Colour (horizontalTrackColour));
        g.fillRect (capSize, 0, track, trackThickness);
        g.drawImageAt (thumb, capSize + offset, 0);
    }
}

void LscrollClass::mouseDown (const juce::MouseEvent& e)
{
    dragging = false;
    if (clickMode == 2)
    {
        // A press toggles a two-position switch; a drag then goes by the slot under the
        // pointer once it leaves the pressed one, so a drag ends on the slot it ends over.
        pressedSlot = slotAt (e.x);
        const bool toggles = maximum == 1;
        if (toggles)
            setClamped (position == 0 ? 1 : 0);
        dragging = ! toggles || orientation == horizontal;
        return;
    }
    pressX = e.x;
    pressY = e.y;
    if (mode == rangeBar)
    {
        // The drag measures its whole distance from the press against this fixed value, so
        // truncated fractions of a step do not add up over many events. The drag surface does the
        // same with the two members swapped.
        position = rangeHigh;
        dragging = true;
        return;
    }
    if (mode == dragSurface)
    {
        rangeHigh = position;
        dragging = true;
        return;
    }

    // Set before any scrolling so that the code is in place when the owner handles the message.
    resultCode = active;
    const int thumbAt = thumbStart();
    const int along = orientation == vertical ? e.y : e.x;
    const int thickness = orientation == vertical ? getWidth() : getHeight();
    // A vertical bar's arrows step as its track does; a horizontal bar's arrows by one.
    const int arrowStep = orientation == vertical ? step : 1;
    // The arrow zones are as long as the bar is thick and are tested first, so they win where they
    // overlap the thumb. Only a press on the thumb itself starts a drag; arrow and track presses
    // scroll once.
    if (along < thickness)
        scrollBy (-arrowStep);
    else if (along > lengthAlong() - thickness)
        scrollBy (arrowStep);
    else if (along < thumbAt)
        scrollBy (-step);
    else if (along > thumbAt + thumbSize)
        scrollBy (step);
    else
        dragging = true;
}

void LscrollClass::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;
    resultCode = active;
    if (mode == rangeBar)
    {
        // Moving up makes the distance negative and so raises the range: 20 pixels up at height
        // 254 and maximum 127 takes a high end of 100 to 110.
        moveRange (position - stepsFor (e.y - pressY, (float) getHeight(), maximum));
    }
    else if (mode == dragSurface)
    {
        if (orientation == vertical)
        {
            // Above the top edge the position falls by one with each drag event instead of
            // following the distance. Inside the surface, moving up lowers the position and moving
            // down raises it.
            if (e.y < 0)
                setClamped (position - 1);
            else
                setClamped (rangeHigh - stepsFor (pressY - e.y, (float) getHeight(), maximum));
        }
        else if (clickMode == 2)
        {
            const int v = slotAt (e.x);
            // The press has already toggled the switch, so a slight movement within the pressed
            // slot must not set it back.
            if (v < 0 || (maximum == 1 && v == pressedSlot))
                return;
            // Once the pointer has left the pressed slot that slot counts again, so dragging back
            // into it selects it.
            pressedSlot = -1;
            if (v != position)
                setClamped (v);
        }
        else if (e.x < 0)
            setClamped (position - 1);
        else if (maximum != 0)
            setClamped (rangeHigh - (pressX - e.x) / maximum);
    }
    else
    {
        const float travel = (float) (lengthAlong() - thumbSize - 2 * capSize);
        const float pointer = (float) (orientation == vertical ? e.y : e.x);
        // Subtracting half the thumb and the first cap centres the thumb on the pointer. With the
        // sizes 280, 20 and 40 and maximum 100, a pointer at 140 gives (140 - 20 - 20) / 2 = 50,
        // whose thumb spans 120 to 160.
        if (maximum != 0 && travel > 0.0f)
            setPosition ((int) ((pointer - (float) thumbSize / 2.0f - (float) capSize) / (travel / (float) maximum)));
    }
}

void LscrollClass::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
    // A switch reports through its position changes alone and sends no release. Otherwise the
    // release is sent even when the press changed nothing.
    if (clickMode == 2)
        return;
    resultCode = released;
    sendChangeMessage();
}

void LscrollClass::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    resultCode = active;
    // Turning the wheel to a positive delta raises the position; at either end scrollBy leaves it
    // unchanged and no message goes out.
    if (wheel.deltaY > 0.0f)
        scrollBy (wheelStep);
    else if (wheel.deltaY < 0.0f)
        scrollBy (-wheelStep);
}
