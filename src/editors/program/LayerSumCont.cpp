/*
 * Keeps 32 layer rows for the life of the list and shows as many as the channel's program has
 * layers. Scrolling moves the rows themselves by scrollOffset. A chooser request from a row is
 * passed up after its row and box are noted, so that getRequestingBox can answer for it.
 */
#include "LayerSumCont.h"
#include "link/MidiCntrState.h"

LayerSumCont::LayerSumCont (MidiCntrState& s) : state (s)
{
    for (int i = 0; i < 32; ++i)
    {
        auto* row = rows.add (new ButtonLayerClass (state, i));
        row->setBounds (0, rowPitch * i, rowWidth, rowHeight);
        row->addChangeListener (this);
        addChildComponent (*row);
    }
    scrollBar.setStyleAndBounds (LscrollClass::vertical, 910, 20, 50, 300, LscrollClass::scrollBar);
    scrollBar.maximum = 1300;
    scrollBar.wheelStep = 20;
    scrollBar.addChangeListener (this);
    addChildComponent (scrollBar);
    setOpaque (true);
}

LayerSumCont::~LayerSumCont()
{
    scrollBar.removeChangeListener (this);
    for (auto* row : rows)
        row->removeChangeListener (this);
}

void LayerSumCont::showLayers (int channel)
{
    // A channel outside the list counts as no layers, which hides all rows.
    const int n = channel >= 0 && channel < state.model.programEdit.size() ? state.model.programEdit[channel]->getLayerCount() : 0;
    for (int i = 0; i < rows.size(); ++i)
    {
        rows[i]->setVisible (i < n);
        if (i < n)
            rows[i]->refresh (channel, i);
    }
}

void LayerSumCont::resetScrolling (int layerCount)
{
    scrollBar.position = 0;
    scrollTo (0);
    scrollBar.setVisible (layerCount >= 8);
    // Eight layers give a travel of 50, 32 layers give 1250. Below eight the bar is hidden and its
    // maximum is left alone.
    if (layerCount >= 8)
        scrollBar.maximum = (layerCount - 7) * rowPitch;
    scrollBar.repaint();
}

void LayerSumCont::scrollTo (int offset)
{
    scrollOffset = offset;
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setBounds (0, rowPitch * i - offset, rowWidth, rowHeight);
}

int LayerSumCont::snappedOffset (int position)
{
    const int whole = position / rowPitch, rest = position % rowPitch;
    // With a pitch of 50, position 75 leaves a rest of 25 and settles at 50; position 76 settles
    // at 100.
    return (rest > rowPitch / 2 ? whole + 1 : whole) * rowPitch;
}

OrvCont* LayerSumCont::getRequestingBox() const
{
    // OwnedArray returns null for an index out of range, so the initial -1 needs no test of its
    // own.
    auto* row = rows[requestingRow];
    return row != nullptr ? row->boxes[requestingBox] : nullptr;
}

void LayerSumCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &scrollBar)
    {
        scrollTo (scrollBar.resultCode == LscrollClass::active ? scrollBar.position : snappedOffset (scrollBar.position));
        return;
    }
    for (int i = 0; i < rows.size(); ++i)
    {
        auto* row = rows[i];
        if (source != row)
            continue;
        for (auto event : row->takePendingEvents())
            if (ControlEvents::kindOf (event) == valueChooserRequested)
            {
                // Both indices are set before the event goes up, since its receiver looks the box
                // up through them.
                requestingBox = row->requestingBox;
                requestingRow = i;
                postEvent (event);
                break;
            }
        return;
    }
}

void LayerSumCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
}
