/*
 * Keeps 32 rows for the layers of a stored program and marks the selected one. A row's broadcast
 * sets selectedRow and is passed on as the list's own change message. The highlight is withheld
 * while noSelection is true, which lasts until the first row is picked.
 */
#include "LayerSumSm.h"
#include "link/MidiCntrState.h"

LayerSumSm::LayerSumSm (MidiCntrState& s) : state (s)
{
    for (int i = 0; i < 32; ++i)
    {
        auto* row = rows.add (new ButtonLayerSm (state, i));
        row->setBounds (0, rowPitch * i, rowWidth, rowHeight);
        row->addChangeListener (this);
        addChildComponent (*row);
    }
}

LayerSumSm::~LayerSumSm()
{
    for (auto* row : rows)
        row->removeChangeListener (this);
}

void LayerSumSm::showLayers (int program)
{
    const auto* bank = state.model.programBank.get();
    layerCount = bank != nullptr ? bank->getLayerCount (program) : 0;
    for (int i = 0; i < rows.size(); ++i)
    {
        rows[i]->setVisible (i < layerCount);
        if (i < layerCount)
            rows[i]->show (program, i);
    }
}

void LayerSumSm::scroll (int offset)
{
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (0, rowPitch * i - offset, rowWidth, rowHeight);
}

void LayerSumSm::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < rows.size(); ++i)
        if (source == rows[i])
        {
            selectedRow = i;
            sendChangeMessage();
            // JUCE delivers the change message later from the message loop, so listeners already
            // find this flag cleared.
            noSelection = false;
            repaint();
            return;
        }
}

void LayerSumSm::paintOverChildren (juce::Graphics& g)
{
    if (noSelection)
        return;
    // The rows are opaque and would hide a highlight drawn in paint. Taking y from the row keeps
    // the highlight on it while the list scrolls.
    if (auto* row = rows[selectedRow])
    {
        const juce::Rectangle<int> area (0, row->getY(), rowWidth, rowHeight);
        g.setColour (juce::Colour (0x593C5A6A));
        g.fillRect (area);
        g.setColour (juce::Colour (0x88FFFFFF));
        g.drawRect (area, 1);
    }
}
