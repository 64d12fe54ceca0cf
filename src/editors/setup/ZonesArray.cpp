#include "ZonesArray.h"

#include "kit/KitFont.h"
#include "model/ObjMultiClass.h"

namespace
{
struct ZoneBoxSpec
{
    int paramId;
    const char* label;
    int minimum, maximum, displayCode;
    int style;
    float x, rowOffset, width, height;
    int sendNumber;
    float dragFactor; // 0 keeps the one the box takes from its range
};

// The four boxes of a row. The status box stands outside the view: it only decides the curtain.
const ZoneBoxSpec zoneProgramSpec { 93, "Program Assign", 0, 8191, 2100, OrvCont::wideField, 25.0f, 0.0f, 140.0f, 22.0f, 14, 0.0f };
const ZoneBoxSpec zoneLowSpec { 17, "Key Zone Low", 0, 127, 777, OrvCont::dragField, 168.0f, 1.0f, 36.0f, 18.0f, 15, 3.0f };
const ZoneBoxSpec zoneHighSpec { 18, "Key Zone High", 0, 127, 777, OrvCont::dragField, 552.0f, 1.0f, 36.0f, 18.0f, 16, 3.0f };
const ZoneBoxSpec zoneStatusSpec { 2, "Status", 1, 2, 327, OrvCont::field, -100.0f, 0.0f, 80.0f, 18.0f, 0, 0.0f };

std::unique_ptr<OrvCont> makeZoneBox (MidiCntrState* state, bool selectMode, const ZoneBoxSpec& spec, int row)
{
    auto box = std::make_unique<OrvCont> (state);
    box->setParameter (spec.paramId, spec.label, spec.minimum, spec.maximum, spec.displayCode);
    // In select mode the row previews another multi: nothing done on it may reach the
    // instrument, so the boxes get no send address and the wheel only picks the row.
    box->setAddress (selectMode ? 0 : ZonesArray::zoneSendKind, ZonesArray::zoneObject, 0, row, 0, 0, spec.sendNumber);
    box->setStyle (spec.style, spec.x, (float) ZonesArray::rowTop (row) + spec.rowOffset, spec.width, spec.height);
    box->setScale (1.0f);
    if (spec.dragFactor > 0.0f)
        box->setDragFactor (spec.dragFactor);
    box->clickOnly = selectMode;
    box->wheelOnlyBroadcasts = selectMode;
    return box;
}
} // namespace

ZonesArray::ZonesArray (MidiCntrState* stateToUse, bool selectModeToUse)
    : state (stateToUse), selectMode (selectModeToUse)
{
    setOpaque (true);
    for (int r = 0; r < rowCount; ++r)
    {
        const auto i = (size_t) r;
        programBoxes[i] = makeZoneBox (state, selectMode, zoneProgramSpec, r);
        programBoxes[i]->applyColours (1);
        lowBoxes[i] = makeZoneBox (state, selectMode, zoneLowSpec, r);
        highBoxes[i] = makeZoneBox (state, selectMode, zoneHighSpec, r);
        statusBoxes[i] = makeZoneBox (state, selectMode, zoneStatusSpec, r);

        keyStrips[i] = std::make_unique<ZoneKeyClass> (stripWidth, 2);
        keyStrips[i]->setScaledBounds (1.0f, 206, rowTop (r) + 2, stripWidth, 14);
        keyStrips[i]->clickOnly = selectMode;

        courtains[i] = std::make_unique<courtain>();
        courtains[i]->setBounds (parkedCurtainBounds());

        addAndMakeVisible (*programBoxes[i]);
        addAndMakeVisible (*lowBoxes[i]);
        addAndMakeVisible (*highBoxes[i]);
        addChildComponent (*statusBoxes[i]);
        addAndMakeVisible (*keyStrips[i]);
        addAndMakeVisible (*courtains[i]);

        courtains[i]->addChangeListener (this);
        lowBoxes[i]->addChangeListener (this);
        highBoxes[i]->addChangeListener (this);
        programBoxes[i]->addChangeListener (this);
        keyStrips[i]->addChangeListener (this);
    }
}

ZonesArray::~ZonesArray()
{
    for (int r = 0; r < rowCount; ++r)
    {
        const auto i = (size_t) r;
        courtains[i]->removeChangeListener (this);
        lowBoxes[i]->removeChangeListener (this);
        highBoxes[i]->removeChangeListener (this);
        programBoxes[i]->removeChangeListener (this);
        keyStrips[i]->removeChangeListener (this);
    }
}

void ZonesArray::setDefaultBounds()
{
    setBounds (defaultBounds);
}

void ZonesArray::showRowControls (int row, bool shouldShow)
{
    const auto i = (size_t) row;
    programBoxes[i]->setVisible (shouldShow);
    lowBoxes[i]->setVisible (shouldShow);
    highBoxes[i]->setVisible (shouldShow);
    keyStrips[i]->setVisible (shouldShow);
}

void ZonesArray::showAllRows()
{
    for (int r = 0; r < rowCount; ++r)
    {
        showRowControls (r, false);
        showRowControls (r, true);
    }
}

void ZonesArray::loadSetup (ObjMultiClass* multi)
{
    zoneCount = multi != nullptr ? multi->getZoneCount() : 0;
    for (int r = 0; r < rowCount; ++r)
    {
        const auto i = (size_t) r;
        const bool shown = r < zoneCount;
        if (shown)
        {
            // Read from the multi given, which need not be the edit buffer; setValue clamps
            // each value into its box's range and neither posts nor sends.
            for (auto* box : { programBoxes[i].get(), statusBoxes[i].get(), lowBoxes[i].get(), highBoxes[i].get() })
                box->setValue (multi->getParameter (r, box->getAddress().paramId, box->getAddress().group));
            keyStrips[i]->setKeyRange (lowBoxes[i]->getValue(), highBoxes[i]->getValue());
        }
        showRowControls (r, shown);
    }
    for (int r = 0; r < rowCount; ++r)
        placeCurtain (r);
    repaint();
}

void ZonesArray::placeCurtain (int row)
{
    auto& curtain = *courtains[(size_t) row];
    if (row < zoneCount && statusBoxes[(size_t) row]->getValue() != activeStatus)
    {
        curtain.setBounds (curtainBounds (row));
        curtain.setVisible (true);
        // Switched off and on again, so that it comes in front of the row's controls.
        curtain.setAlwaysOnTop (false);
        curtain.setAlwaysOnTop (true);
    }
    else
    {
        curtain.setBounds (parkedCurtainBounds());
    }
}

void ZonesArray::clearSelection()
{
    selectedRow = -1;
    repaint();
}

void ZonesArray::pickRow (int row, bool repaintHighlight)
{
    selectedRow = row;
    sendChangeMessage();
    if (repaintHighlight)
        repaint();
}

void ZonesArray::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int r = 0; r < rowCount; ++r)
    {
        const auto i = (size_t) r;
        auto& low = *lowBoxes[i];
        auto& high = *highBoxes[i];
        auto& strip = *keyStrips[i];
        if (source == courtains[i].get())
        {
            pickRow (r, false);
            return;
        }
        const bool fromBox = source == &low || source == &high || source == programBoxes[i].get();
        if (! fromBox && source != &strip)
            continue;

        // Nobody reads what the boxes queue (their values go to the instrument by
        // themselves); emptied here, the lists stay empty however long the user drags.
        for (auto* box : { &low, &high, programBoxes[i].get() })
            box->pending.clearQuick();

        // The program box is heard only to empty its queue: it picks no row, and a program
        // it sends is its own.
        if (source == programBoxes[i].get())
            return;
        if (selectMode)
        {
            pickRow (r, true);
            return;
        }
        if (source == &low)
        {
            if (high.getValue() <= low.getValue())
                high.setValue (low.getValue());
        }
        else if (source == &high)
        {
            if (high.getValue() <= low.getValue())
                low.setValue (high.getValue());
        }
        else
        {
            low.setValueAndNotify (strip.getLowKey(), true, true);
            high.setValueAndNotify (strip.getHighKey(), true, true);
        }
        strip.setKeyRange (low.getValue(), high.getValue());
        return;
    }
}

int ZonesArray::rowAt (int y) const
{
    const int r = (y - numberBounds (0).getY()) / 28;
    return y >= numberBounds (0).getY() && r < juce::jmin (zoneCount, rowCount) ? r : -1;
}

void ZonesArray::mouseDown (const juce::MouseEvent& e)
{
    // Between a row's controls (its number, the gaps) the press picks the row too.
    if (! selectMode || e.originalComponent != this)
        return;
    if (const int r = rowAt (e.y); r >= 0)
        pickRow (r, true);
}

void ZonesArray::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The strips pass the wheel up to here; the boxes report theirs as a change.
    if (selectMode)
        for (int r = 0; r < rowCount; ++r)
            if (e.originalComponent == keyStrips[(size_t) r].get())
            {
                pickRow (r, true);
                return;
            }
    juce::Component::mouseWheelMove (e, wheel);
}

void ZonesArray::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    g.setFont (kitFont (11.0f));
    g.setColour (juce::Colour (numberColour));
    for (int r = 0; r < juce::jmin (zoneCount, rowCount); ++r)
        g.drawText (juce::String (r + 1) + ".", numberBounds (r), juce::Justification::centredRight, false);
}

void ZonesArray::paintOverChildren (juce::Graphics& g)
{
    if (! selectMode || selectedRow < 0)
        return;
    const auto area = highlightBounds (selectedRow);
    g.setColour (juce::Colour (highlightColour));
    g.fillRect (area);
    g.setColour (juce::Colour (highlightOutlineColour));
    g.drawRect (area, 1);
}
