#pragma once

#include "ButtonLayerSm.h"

/** The copy dialog's list of a stored program's layers, one 40-pixel row each; a click
    anywhere on a row selects that row. It sends nothing. */
class LayerSumSm : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster
{
public:
    static constexpr int rowPitch = 40, rowWidth = 554, rowHeight = 32;

    explicit LayerSumSm (MidiCntrState& state);
    ~LayerSumSm() override;

    /** Rows 0 ... n - 1 show the layers of stored program `program`, the others hide. */
    void showLayers (int program);
    void scroll (int offset);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paintOverChildren (juce::Graphics& g) override;

    MidiCntrState& state;
    int layerCount = 0;
    bool noSelection = true;
    int selectedRow = 0;
    juce::OwnedArray<ButtonLayerSm> rows;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSumSm)
};
