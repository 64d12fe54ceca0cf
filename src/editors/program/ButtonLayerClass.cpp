/*
 * Shows one layer of a program as a row with its key maps, level, key zone and name. refresh
 * points the boxes at a channel and layer and fills them from the program model, while edits
 * arrive in changeListenerCallback, which passes chooser requests on and keeps the two zone limits
 * in order through crossAdjust. The name and the key range are painted by the row itself, so each
 * change to them needs a repaint of its area.
 */
#include "ButtonLayerClass.h"
#include "LayerRowPainting.h"
#include "ProgramPanel.h"
#include "ProgramPanelSkin.h"
#include "kit/KitBaseSkin.h"
#include "kit/KitFont.h"
#include "link/MidiCntrState.h"

namespace
{
// The order counts: boxes are added in this order and then looked up by position with keyMap1,
// keyMap2, level, keyZoneLow and keyZoneHigh. A row inserted or moved here needs the same change
// in those indices.
const PanelBoxSpec layerBoxes[] = {
    { "Key Map 1", 0, 0, 8191, 2700, 2, 10, 0, 10, 355, 0, 53, 246, 0, 150, 20, nullptr },
    { "Key Map 2", 1, 0, 8191, 2700, 2, 10, 0, 7, 355, 0, 53, 246, 16, 150, 20, nullptr },
    { "Level", 76, -96, 24, 784, 2, 11, 0, 1, 367, 0, 0, 422, 16, 50, 20, nullptr },
    { "Key Zone Low", 106, 0, 127, 777, 2, 1, 0, 3, 367, 0, 50, 499, 16, 40, 20, nullptr },
    { "Key Zone High", 107, 1, 127, 777, 2, 1, 0, 4, 367, 0, 50, 850, 16, 40, 20, nullptr },
};
} // namespace

ButtonLayerClass::ButtonLayerClass (MidiCntrState& s, int index)
    : state (s), layerIndex (index), keyboard (LayerRowPainting::keyboardImage()), namePlate (LayerRowPainting::namePlateImage())
{
    for (const auto& spec : layerBoxes)
    {
        auto* box = boxes.add (ProgramPanels::buildBox (state, spec).release());
        box->addChangeListener (this);
        addAndMakeVisible (*box);
    }
    for (auto b : { keyMap1, keyMap2 })
        box (b).valueColour = juce::Colour (KitBaseSkin::secondaryTextColour);
    setComponentID ("layer " + juce::String (index + 1));
    setOpaque (true);
}

ButtonLayerClass::~ButtonLayerClass()
{
    for (auto* box : boxes)
        box->removeChangeListener (this);
}

int ButtonLayerClass::keyX (int key)
{
    return ProgramPanelSkin::layerKeyX (key);
}

// Works in a fixed order: addresses, values, then the name, which is built partly from the value
// text of the first box. Without a layer to show, the boxes keep their old values but still take
// the new address, and Key Map 2 is hidden.
void ButtonLayerClass::refresh (int channel, int layer)
{
    for (auto* box : boxes)
    {
        const auto& a = box->getAddress();
        // Only the channel and layer change; the kind, group and three address numbers from the
        // table are handed back as they were.
        box->setAddress (a.addressKind, a.group, channel, layer, a.address1, a.address2, a.address3);
    }
    // The channel is checked before the list is read, and a null layer is treated like a missing
    // channel.
    const auto* source = channel >= 0 && channel < state.model.programEdit.size() ? state.model.programEdit[channel]->getLayer (layer)
                                                                                  : nullptr;
    if (source != nullptr)
    {
        // The first box shows the map of bytes 142-143, the second that of 138-139.
        box (keyMap1).setValue (source->getKeyMap2());
        box (keyMap2).setValue (source->getKeyMap1());
        box (level).setValue (source->getLevel());
        box (keyZoneLow).setValue (source->getKeyZoneLow());
        box (keyZoneHigh).setValue (source->getKeyZoneHigh());
    }
    box (keyMap2).setVisible (source != nullptr && source->getByte7Bit5() == 1);
    name = LayerRowPainting::shownName (source != nullptr ? source->getName() : juce::String(), box (keyMap1).getValueText());
    repaint (nameArea);
    repaint (keyRangeArea);
}

// Keeps the low key from passing the high one by pulling the other limit along. With a zone of 40
// to 60, a low key edited to 70 makes it 70 to 70, and a high key edited to 30 makes it 30 to 30.
void ButtonLayerClass::crossAdjust (int edited)
{
    auto& low = box (keyZoneLow);
    auto& high = box (keyZoneHigh);
    if (edited == keyZoneLow && low.getValue() >= high.getValue())
        high.setValue (low.getValue());
    else if (edited == keyZoneHigh && high.getValue() <= low.getValue())
        low.setValue (high.getValue());
    // Needed even when no limit was pulled along, because the edited one has changed the range
    // that paint draws.
    repaint (keyRangeArea);
}

void ButtonLayerClass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < boxes.size(); ++i)
    {
        if (source != boxes[i])
            continue;
        const bool keyZone = i == keyZoneLow || i == keyZoneHigh;
        // The callback carries the index of the box, so an edit of either zone limit can adjust
        // the other. A result of true means that a chooser was requested, and requestingBox then
        // records for which box.
        if (ProgramPanels::forwardFirstChooserRequest (*boxes[i], *this, [this, i, keyZone] {
                if (keyZone)
                    crossAdjust (i);
            }))
            requestingBox = i;
        return;
    }
}

void ButtonLayerClass::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const auto& lv = box (level);
    const auto home = lv.getHomeBounds().toNearestInt();
    // The band, the plate and the captions that never change come from one composed face;
    // only the name and the key range are drawn on it.
    FaceKey key;
    // The key holds what the composed face takes from the level box: place, label and label
    // colour. Anything else drawn in the lambda that can change must be added here, or the old
    // picture stays on show.
    key.add (home).add (lv.getLabel()).add ((juce::int64) lv.labelColour.getARGB());
    face.draw (g, w, h, key.value, [&] (juce::Graphics& fg) {
        fg.fillAll (juce::Colours::black);
        {
            // The saved state confines the opacity of 0.8 to the band; the outline, plate and
            // captions after it are drawn at full strength. The black fill beneath also keeps the
            // row opaque when there is no band picture.
            juce::Graphics::ScopedSaveState save (fg);
            fg.setOpacity (0.8f);
            const auto& band = state.frameLook.getPanelBand();
            if (band.isValid())
                fg.drawImage (band, 0, 0, w, h, 0, 0, 898, 46);
        }
        LayerRowPainting::drawOutline (fg, w, h);
        LayerRowPainting::drawNamePlate (fg, namePlate, nameArea);

        fg.setColour (juce::Colour (LayerRowPainting::numberColour));
        fg.setFont (kitFont (12.0f, juce::Font::bold));
        fg.drawText ("Layer " + juce::String (layerIndex + 1), 10, 6, 100, 12, juce::Justification::centredLeft, false);

        fg.setColour (lv.labelColour);
        fg.setFont (kitFont (11.0f));
        fg.drawText (lv.getLabel(), home.getX() + home.getWidth() / 2 - 100, home.getY() - 13, 200, 12, juce::Justification::centred,
                     false);
    });

    g.setColour (juce::Colours::white);
    g.setFont (kitFont (14.0f, juce::Font::bold));
    g.drawText (name, 72, 10, 170, 26, juce::Justification::centredLeft, true);

    // Takes the limits from the boxes and not from the model, so the range follows an edit or a
    // crossAdjust as soon as it is repainted.
    LayerRowPainting::drawKeyRange (g, keyboard, keyRangeArea.getX(), keyRangeArea.getY(), box (keyZoneLow).getValue(),
                                    box (keyZoneHigh).getValue());
}
