#include "ButtonLayerSm.h"
#include "LayerRowPainting.h"
#include "ProgramPanel.h"
#include "kit/KitFont.h"
#include "link/MidiCntrState.h"

namespace
{
// Only the level box lies inside the row; none has an address.
const PanelBoxSpec smallLayerBoxes[] = {
    { "Key Map 1", 0, 0, 5120, 2700, 0, 0, 0, 0, 0, 0, 53, -1000, 0, 150, 20, nullptr },
    { "Level", 76, -96, 24, 784, 0, 0, 0, 0, 0, 0, 0, 186, 6, 50, 20, nullptr },
    { "Key Zone Low", 106, 0, 127, 777, 0, 0, 0, 0, 0, 0, 50, -1100, 16, 40, 20, nullptr },
    { "Key Zone High", 107, 1, 127, 777, 0, 0, 0, 0, 0, 0, 50, -1200, 16, 40, 20, nullptr },
};
} // namespace

ButtonLayerSm::ButtonLayerSm (MidiCntrState& s, int index)
    : state (s), layerIndex (index), keyboard (LayerRowPainting::keyboardImage()), namePlate (LayerRowPainting::namePlateImage())
{
    for (const auto& spec : smallLayerBoxes)
    {
        auto* box = boxes.add (ProgramPanels::buildBox (state, spec).release());
        // The row previews a stored program: a press or a notch on its level box picks the
        // row, as a press anywhere else on it does, and changes no value.
        box->clickOnly = true;
        box->wheelOnlyBroadcasts = true;
        box->addChangeListener (this);
        addAndMakeVisible (*box);
    }
    setComponentID ("copy layer " + juce::String (index + 1));
    setOpaque (true);
}

ButtonLayerSm::~ButtonLayerSm()
{
    for (auto* box : boxes)
        box->removeChangeListener (this);
}

void ButtonLayerSm::show (int program, int layer)
{
    const auto* bank = state.model.programBank.get();
    if (bank == nullptr)
        return;
    box (level).setValue (bank->getLayerLevel (program, layer));
    box (keyZoneLow).setValue (bank->getLayerKeyZoneLow (program, layer));
    box (keyZoneHigh).setValue (bank->getLayerKeyZoneHigh (program, layer));
    box (keyMap1).setValue (bank->getLayerKeyMap2 (program, layer));
    name = LayerRowPainting::shownName (bank->getLayerName (program, layer), box (keyMap1).getValueText());
    repaint (nameArea);
    repaint (keyRangeArea);
}

void ButtonLayerSm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < boxes.size(); ++i)
        if (source == boxes[i])
        {
            boxes[i]->takePendingEvents();
            requestingBox = i;
            sendChangeMessage();
        }
}

void ButtonLayerSm::mouseDown (const juce::MouseEvent&)
{
    // The name, the number and the key strip pick the row as its level box does.
    sendChangeMessage();
}

void ButtonLayerSm::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    g.fillAll (juce::Colour (0xFF070E12));
    LayerRowPainting::drawOutline (g, w, h);
    LayerRowPainting::drawNamePlate (g, namePlate, nameArea);
    g.setColour (juce::Colours::white);
    g.setFont (kitFont (12.0f, juce::Font::bold));
    g.drawText (name, 32, 6, 150, 20, juce::Justification::centredLeft, true);
    LayerRowPainting::drawKeyRange (g, keyboard, keyRangeArea.getX(), keyRangeArea.getY(), box (keyZoneLow).getValue(),
                                    box (keyZoneHigh).getValue());
    g.setColour (juce::Colour (LayerRowPainting::numberColour));
    g.drawText (juce::String (layerIndex + 1) + ".", 8, 6, 100, 20, juce::Justification::centredLeft, false);
}
