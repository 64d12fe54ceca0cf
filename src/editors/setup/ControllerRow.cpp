/*
 * Keeps a row's boxes, their visibility and their captions in step with one mode. Derived classes
 * supply a table of boxes and a view function; addRowBox creates the boxes from the table,
 * refreshValues fills them, and updateControlStates applies the view. Painting asks for the view
 * of `modeShown` again, so captions follow the mode without being stored.
 */
#include "ControllerRow.h"

#include "kit/KitFont.h"
#include "link/MidiCntrState.h"

namespace
{
constexpr int rowZoneKind = 5;
}

ControllerRow::ControllerRow (MidiCntrState* s, const juce::String& t, int i, ViewOf v, int m)
    : state (s), title (t), index (i), viewOf (v), multiplier (m)
{
    // This promises that paint covers every pixel, which its first fill with a solid colour does.
    setOpaque (true);
}

// The box is owned by `boxes` and starts hidden. Its position in that array is the number that
// views use for their bits and captions, so the order of calls matters.
OrvCont& ControllerRow::addRowBox (const RowBoxSpec& spec, int paramId, int objectId, int kind, int address1, int address2)
{
    auto* box = boxes.add (new OrvCont (state));
    box->setComponentID (title + " " + spec.caption);
    addChildComponent (box);
    box->setParameter (paramId, spec.caption, spec.minimum, spec.maximum, spec.displayCode);
    box->setAddress (kind, objectId, 0, 0, address1, address2, spec.sent);
    box->setStyle (OrvCont::field, (float) (xOrigin + spec.x), (float) spec.y, (float) spec.width, (float) boxHeight);
    boxCount = boxes.size();
    return *box;
}

void ControllerRow::buildControls (const RowBoxSpec* table, int count, int objectId, int group)
{
    for (int i = 0; i < count; ++i)
        addRowBox (table[i], table[i].parameter, objectId, rowZoneKind, group, index);
}

void ControllerRow::updateControlStates (int mode, bool request)
{
    if (mode == modeShown)
        return;
    // The mode is stored even if its view is not listed: the boxes then stay as they are, but the
    // captions drawn are those of the new mode.
    modeShown = mode;
    const auto view = viewOf (mode);
    // Bit i decides box i, so 0xF shows boxes 0 to 3 and hides the others. The mask has room for
    // 32 boxes.
    if (view.listed)
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setVisible ((view.visible >> i) & 1u);
    if (request && ! boxes.isEmpty())
    {
        requestedPart = boxes[0]->getAddress().part;
        if (state != nullptr)
            state->requestSetupPart (requestedPart);
    }
    repaint();
}

void ControllerRow::refreshValues (int zone)
{
    // With no edit buffer the boxes keep the values they had.
    if (state == nullptr || state->model.multiEdit == nullptr)
        return;
    const auto& multi = *state->model.multiEdit;
    for (auto* box : boxes)
    {
        if (multiplier == 0)
        {
            box->loadFromSetup (0);
            continue;
        }
        const auto a = box->getAddress();
        box->setAddress (a.addressKind, a.group, a.channel, zone, a.address1, a.address2, a.address3);
        // The field is the box's parameter plus the multiplier times the index: parameter 7 in row
        // 2 with multiplier 100 reads field 207.
        box->setValue (multi.getParameter (zone, a.paramId + multiplier * index, a.group));
        // No request here, since the zone is just being read; this call only fits the visible
        // boxes to the loaded mode.
        if (box->getDisplayCode() == modeCode)
            updateControlStates (box->getValue(), false);
    }
    repaint();
}

void ControllerRow::placeRow (int y, int width, int height)
{
    rowRect = { 0, y, width, height };
    setBounds (rowRect);
}

void ControllerRow::setRowBounds (int y, int width)
{
    placeRow (y, width, rowHeight);
}

// A box at x 95, y 32, 130 wide gets a caption on top at x 60, y 15, centred on it. To the left, a
// box at 106, 11 with d 40 gets one at 66, 15.
juce::Rectangle<int> ControllerRow::captionArea (juce::Rectangle<int> box, const RowCaption& c)
{
    if (c.onTop)
        return { box.getX() + box.getWidth() / 2 - 100, box.getY() - 17, 200, 12 };
    return { box.getX() - c.d, box.getY() + 4, 200, 12 };
}

void ControllerRow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageFillColour));
    if (state != nullptr)
        state->frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (panelColour));
    g.setColour (juce::Colour (titleColour));
    g.setFont (kitFont (12.0f * scale));
    g.drawText (title, xOrigin + 20, 34, 200, 12, juce::Justification::centredLeft, false);
    if (boxes.isEmpty())
        return;
    g.setColour (boxes[0]->labelColour);
    g.setFont (kitFont (boxes[0]->labelFontHeight * scale));
    // A caption whose box is absent or hidden is skipped. All captions share the label colour and
    // font height of box 0.
    for (const auto& c : currentView().captions)
        if (auto* box = boxes[c.box]; box != nullptr && box->isVisible())
            g.drawText (box->getLabel(), captionArea (box->getBounds(), c),
                        c.onTop ? juce::Justification::centred : juce::Justification::centredLeft, false);
}
