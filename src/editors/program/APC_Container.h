#pragma once

#include "ArpPGrid.h"

/** The arpeggiator preset list over the whole editor: a dark panel with the list centred
    in it; a press beside the list broadcasts, and the editor then closes it. */
class APC_Container : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    explicit APC_Container (MidiCntrState* state);
    ~APC_Container() override;

    void mouseDown (const juce::MouseEvent& e) override;
    /** Escape closes the list as a press beside it does, and so does Return (the chosen
        preset is applied already). */
    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    MidiCntrState* state;
    int rowHeight = 34;
    std::unique_ptr<ArpPGrid> grid;

    static constexpr int gridWidth = 360, gridHeight = 544;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (APC_Container)
};
