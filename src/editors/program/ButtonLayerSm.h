#pragma once

#include "kit/OrvCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** One layer of a stored program as a row of the copy dialog's source list (554 x 32): its
    name, key zone and level. Only the level box shows, and it sends nothing: a press
    anywhere on the row (the level box included) or a wheel notch on the box makes the row
    broadcast, so that the list selects it. */
class ButtonLayerSm : public juce::Component,
                      public juce::ChangeListener,
                      public juce::ChangeBroadcaster
{
public:
    enum Box { keyMap1, level, keyZoneLow, keyZoneHigh, numBoxes };

    ButtonLayerSm (MidiCntrState& state, int layerIndex);
    ~ButtonLayerSm() override;

    /** The row shows layer `layer` of stored program `program`. */
    void show (int program, int layer);

    OrvCont& box (Box b) const { return *boxes[b]; }
    const juce::String& getName() const { return name; }
    int getLayerIndex() const { return layerIndex; }

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    int requestingBox = -1;
    juce::OwnedArray<OrvCont> boxes;

    static inline const juce::Rectangle<int> nameArea { 26, 6, 150, 20 }, keyRangeArea { 242, 10, 301, 14 };

private:
    const int layerIndex;
    juce::String name;
    juce::Image keyboard, namePlate;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLayerSm)
};
