#include "B3drawers.h"
#include "kit/KitFont.h"
#include "link/PlugLTAudioProcessor.h"

B3drawers::B3drawers (PlugLTAudioProcessor& p) : processor (p)
{
    setOpaque (true);
}

void B3drawers::parameterChanged (int row, int value)
{
    auto& state = processor.getState();
    if (state.controlMap.getChannel (row) != channel)
        return;
    lastChange = state.getRowName (row) + ": " + state.getValueText (row, value);
    repaint();
}

void B3drawers::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
    processor.getState().frameLook.drawFramedPanel (g, getWidth(), juce::jmin (352, getHeight()), juce::Colour (0xFF000000));
    g.setColour (juce::Colour (0xFFDDDDDD));
    g.setFont (kitFont (14.0f));
    g.drawText (lastChange, 20, 30, getWidth() - 40, 20, juce::Justification::centredLeft, true);
}
