/*
 * Draws one value per step as a row of columns and lets a drag change the pressed one. Each lane
 * kind takes its range, drag speed and parameter number from one table row. mouseDown() fixes the
 * step and its value, mouseDrag() works out the new value from that press, store() keeps it and
 * repaints the column, and send() passes it to the instrument. setValues() fills the lane without
 * sending.
 */
#include "ArpSeqLane.h"
#include "kit/KitFont.h"

namespace
{
// specOf() indexes this table by Kind, so the rows must stay in the order of the enum.
const ArpSeqLane::Spec laneSpecs[] = {
    { ArpSeqLane::noteLane, -127, 127, 34, 4, 14.0f, "Note:", 4 },
    { ArpSeqLane::velocityLane, -128, 127, 35, 2, 12.0f, "Velocity:", 6 },
    { ArpSeqLane::durationLane, 0, 100, 36, 2, 12.0f, "Duration:", 8 },
    { ArpSeqLane::beatLane, 1, 64, 37, 2, 12.0f, "Beat:", 10 },
};

void fillAndOutline (juce::Graphics& g, juce::Rectangle<int> r, juce::uint32 fill, juce::uint32 outline)
{
    g.setColour (juce::Colour (fill));
    g.fillRect (r);
    g.setColour (juce::Colour (outline));
    g.drawRect (r, 1);
}
} // namespace

const ArpSeqLane::Spec& ArpSeqLane::specOf (Kind kind)
{
    return laneSpecs[(int) kind];
}

ArpSeqLane::ArpSeqLane (MidiCntrState* s, MidiCntrState::ArpTarget t, Kind kind) : state (s), target (t), spec (specOf (kind))
{
    setOpaque (true);
    setComponentID (juce::String (spec.caption).dropLastCharacters (1) + " lane");
}

ArpSeqLane::~ArpSeqLane() = default;

void ArpSeqLane::setValues (const juce::Array<int>& newValues, int count)
{
    count = juce::jlimit (0, laneSteps, count);
    // Steps past the end of newValues keep their old values.
    for (int i = 0; i < count && i < newValues.size(); ++i)
        values[(size_t) i] = juce::jlimit (spec.minimum, spec.maximum, newValues[i]);
    setStepCount (count);
}

void ArpSeqLane::setStepCount (int n)
{
    // Values beyond the count stay stored, so a larger count shows them again.
    stepCount = juce::jlimit (0, laneSteps, n);
    repaint();
}

void ArpSeqLane::setCollapsed (bool c)
{
    collapsed = c;
    dragging = false;
    repaint();
}

juce::String ArpSeqLane::valueText (int step) const
{
    const auto v = juce::String (getValue (step));
    return spec.kind == beatLane ? "1/" + v : v;
}

int ArpSeqLane::dragValue (const Spec& s, int h, int valueAtPress, int pressX, int pressY, int x, int y)
{
    const double range = s.maximum - s.minimum;
    // On a note lane 274 pixels high this is 254 / 254 x 4 = 4 pixels per unit: from 12, dragging
    // 40 up and 20 to the right gives 12 + 10 + 5 = 27.
    const double pixelsPerUnit = (h - 20) / range * s.dragDivisor;
    const double sideways = (double) ((pressX - x) / 4); // integer division truncates toward zero
    const double d = (pressY - y) / pixelsPerUnit - sideways;
    return juce::jlimit (s.minimum, s.maximum, (int) (valueAtPress + d));
}

void ArpSeqLane::drawColumn (juce::Graphics& g, const Spec& s, int h, int v, bool expanded)
{
    const int range = s.maximum - s.minimum;
    g.setColour (juce::Colour (0xFF000000));
    g.fillRect (0, 0, columnWidth, h);
    g.setColour (juce::Colour (0xFF414141));
    g.drawRect (0, 0, columnWidth, h, 1);

    if (expanded && range > 0)
    {
        const int fromTop = range - (v - s.minimum);
        switch (s.kind)
        {
            case noteLane:
            {
                // The lowest value puts y at h - 32, so the 10-pixel marker ends just above the
                // value box.
                const int y = fromTop * (h - 32) / range;
                fillAndOutline (g, { 5, y + 1, 46, 10 }, 0xFF003E5B, 0xFF006A9D);
                break;
            }
            case velocityLane:
            {
                const int y = fromTop * (h - 20) / range;
                // The bar runs between the middle z and y: at h 275, z is 127, a value of 64 gives
                // y 63 and -64 gives y 191.
                const int z = (int) ((h - 20) * 0.5);
                const auto bar = v < 0 ? juce::Rectangle<int> (5, z, 44, y - z) : juce::Rectangle<int> (5, y, 44, z - y);
                fillAndOutline (g, bar, 0xFF003E5B, 0xFF006A9D);
                g.setColour (juce::Colour (0xFF006A9D));
                g.drawLine (3.0f, (float) z, 50.0f, (float) z);
                break;
            }
            case durationLane:
            case beatLane:
            {
                const int y = fromTop * (h - (s.kind == durationLane ? 41 : 40)) / range;
                fillAndOutline (g, { 4, y, 46, h - 40 - y }, 0xFF3E1F00, 0xFF643200);
                break;
            }
        }
    }

    if (s.kind == durationLane)
    {
        // The width follows the duration: 100 gives 50 after the limit, 50 gives 28 and 0 gives 2.
        const int w = juce::jlimit (2, 50, columnWidth - (s.maximum - v) * 52 / s.maximum);
        fillAndOutline (g, { 2, h - 37, w, 9 }, 0xFF003E5B, 0xFF006A9D);
    }
    else if (s.kind == beatLane)
    {
        // A larger value gives a narrower bar: 1/4 is 27 pixels wide, 1/16 is 6.
        const int w = juce::jmax (1, columnWidth / juce::jmax (1, v / 2));
        fillAndOutline (g, { (columnWidth - w) / 2, h - 35, w, 6 }, 0xFF00496C, 0xFF0080C0);
    }

    fillAndOutline (g, { 1, h - 20, 52, 20 }, 0xFF404040, 0xFF8C8C8C);
    g.setColour (juce::Colour (0xFFF5F5F5));
    g.setFont (kitFont (s.textHeight));
    const auto text = s.kind == beatLane ? "1/" + juce::String (v) : juce::String (v);
    g.drawText (text, 0, h - 20, columnWidth, 20, juce::Justification::centred, false);
}

void ArpSeqLane::paint (juce::Graphics& g)
{
    const int h = getHeight();
    if (h <= 0)
        return;
    // One image serves the steps in turn, as drawColumn() draws at x 0. It is made anew only when
    // the height changes.
    if (column.getHeight() != h)
        column = juce::Image (juce::Image::RGB, columnWidth, h, false);
    const auto clip = g.getClipBounds();
    // Only columns touching the clip are drawn, which keeps the one-column repaint in store()
    // cheap.
    for (int step = juce::jmax (0, clip.getX() / columnWidth); step < stepCount && step * columnWidth < clip.getRight(); ++step)
    {
        {
            juce::Graphics cg (column);
            drawColumn (cg, spec, h, values[(size_t) step], ! collapsed);
        }
        g.drawImageAt (column, step * columnWidth, 0);
    }
}

void ArpSeqLane::mouseDown (const juce::MouseEvent& e)
{
    dragging = false;
    if (collapsed)
    {
        sendChangeMessage();
        return;
    }
    pressX = e.x;
    pressY = e.y;
    const int step = e.x / columnWidth;
    // The sign of e.x is checked too, because -10 / 54 truncates to step 0.
    if (e.x < 0 || step > stepCount - 1)
        return;
    currentStep = step;
    valueAtPress = values[(size_t) step];
    dragging = true;
}

void ArpSeqLane::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;
    // Counted from the press and not from the last event, so truncation does not add up over a
    // drag.
    const int v = dragValue (spec, getHeight(), valueAtPress, pressX, pressY, e.x, e.y);
    store (currentStep, v);
    send (currentStep, v);
}

void ArpSeqLane::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
}

void ArpSeqLane::store (int step, int v)
{
    if (values[(size_t) step] == v)
        return;
    values[(size_t) step] = v;
    repaint (step * columnWidth, 0, columnWidth, getHeight());
}

void ArpSeqLane::send (int step, int v)
{
    if (state == nullptr)
        return;
    // Kind 13 takes the target's index as the fourth argument, other kinds as the third. Step,
    // parameter number and value keep their places.
    if (target.kind == 13)
        state->sendAddressedParameter (0, 5, 0, target.index, 5, step, spec.parameterNumber, v);
    else
        state->sendAddressedParameter (0, 1, target.index, 0, 6, step, spec.parameterNumber, v);
}
