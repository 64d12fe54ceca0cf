#include "ChMixerComp.h"
#include "PageId.h"
#include "kit/KitFont.h"
#include "link/PlugLTAudioProcessor.h"

ChMixerComp::ChMixerComp (PlugLTAudioProcessor* p) : processor (*p)
{
    for (int c = 0; c < 16; ++c)
    {
        auto* meter = meters.add (new Vu_Meter());
        meter->setDefaultBounds();
        addAndMakeVisible (meter);
    }
    setSize (944, 678);
}

ChMixerComp::~ChMixerComp() = default;

void ChMixerComp::setPageBounds (int x, int y, int width, int height)
{
    pageBounds = { x, y, width, height };
    setBounds (pageBounds);
    xOffset = juce::jmax (0, (width - 974) / 2);
    for (int c = 0; c < 16; ++c)
        meters[c]->setBounds (xOffset + 61 * c + 8, 62 + 392, 5, 109);
}

void ChMixerComp::showPage()
{
    shown = true;
    setVisible (true);
    auto& state = processor.getState();
    makePageCurrent (state, 113);
}

void ChMixerComp::hidePage()
{
    parking.park (*this);
    shown = false;
}

void ChMixerComp::restorePage()
{
    parking.restore (*this);
    showPage();
}

void ChMixerComp::handleStripEvent (ControlEvent event, bool send)
{
    const int kind = ControlEvents::kindOf (event);
    if ((kind != valueDragged && kind != steppedOrRowChosen) || ! send)
        return;
    const int row = 16 * ControlEvents::channelOf (event) + ControlEvents::idOf (event);
    const int value = ControlEvents::signedValueOf (event);
    updateRow (row, value);
    processor.sendControlValue (row, value);
}

void ChMixerComp::updateRow (int row, int value)
{
    if (processor.getState().controlMap.getSlot (row) == 11)
        showChannelProgram (row, value);
}

void ChMixerComp::refreshProgramNames()
{
    const auto& map = processor.getState().controlMap;
    for (int c = 0; c < 16; ++c)
        updateRow (16 * c + 11, map.getValue (16 * c + 11));
}

void ChMixerComp::showChannelProgram (int row, int value)
{
    auto& state = processor.getState();
    const int channel = state.controlMap.getChannel (row);
    if (channel < 0 || channel > 15)
        return;
    programNumbers[(size_t) channel] = juce::String (value).paddedLeft ('0', 4);
    programNames[(size_t) channel] = state.model.programEdit[channel]->getName().trimEnd();
    repaint();
}

juce::String ChMixerComp::getProgramText (int channel) const
{
    if (channel < 0 || channel > 15)
        return {};
    return (programNumbers[(size_t) channel] + " " + programNames[(size_t) channel]).trim();
}

void ChMixerComp::paint (juce::Graphics& g)
{
    processor.getState().frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0x44000000));
    for (int c = 0; c < 16; ++c)
    {
        const int x = xOffset - 1 + 61 * c;
        g.setColour (juce::Colour (0xFFCCCCCC));
        g.setFont (kitFont (11.0f));
        g.drawText ("Chn. " + juce::String (c + 1), x, 2, 58, 14, juce::Justification::centred, true);
        g.setColour (juce::Colour (0xFFFFFFFF));
        g.setFont (kitFont (10.0f));
        g.drawText (programNumbers[(size_t) c], x + 6, 19, 52, 14, juce::Justification::centredLeft, true);
        g.setColour (juce::Colour (0xFFD3ECF0));
        g.setFont (kitFont (11.0f));
        g.drawFittedText (programNames[(size_t) c], x + 6, 33, 52, 26, juce::Justification::topLeft, 2);
    }
}
