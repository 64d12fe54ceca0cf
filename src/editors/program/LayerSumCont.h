#pragma once

#include "ButtonLayerClass.h"
#include "kit/LscrollClass.h"

/** The layer list of the normal program editor: one row per layer of the channel's
    program (up to 32), eight rows in view, scrolled by a bar that shows from eight layers
    on and settles on whole rows. A box's value-chooser request goes up with its row. */
class LayerSumCont : public juce::Component,
                     public juce::ChangeListener,
                     public PendingControlEvents
{
public:
    static constexpr int rowPitch = 50, rowWidth = 898, rowHeight = 46;

    explicit LayerSumCont (MidiCntrState& state);
    ~LayerSumCont() override;

    /** Rows 0 ... n - 1 show the channel's layers, the others hide. */
    void showLayers (int channel);
    /** Back to the top; the bar shows for eight layers or more. */
    void resetScrolling (int layerCount);
    void scrollTo (int offset);
    /** Where a released bar settles: the nearest whole row; from an exact half, the row above. */
    static int snappedOffset (int position);

    /** The box whose chooser request went up last; null before any. */
    OrvCont* getRequestingBox() const;

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    int scrollOffset = 0;
    LscrollClass scrollBar;
    int requestingBox = -1, requestingRow = -1;
    juce::OwnedArray<ButtonLayerClass> rows;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSumCont)
};
