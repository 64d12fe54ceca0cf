#pragma once

#include "kit/KeptPictures.h"
#include "kit/KitPaintCache.h"
#include "kit/OrvCont.h"
#include "kit/PendingControlEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** One layer of the edited program as a row of the layer list (898 x 46): its key maps,
    level and key zone, each box sending its edits on the row's channel with the layer as
    the part. A value-chooser request goes up on the row's pending list. */
class ButtonLayerClass : public juce::Component,
                         public juce::ChangeListener,
                         public PendingControlEvents,
                         public KeepsPictures
{
public:
    void releasePictures() override { face.forget(); }
    enum Box { keyMap1, keyMap2, level, keyZoneLow, keyZoneHigh, numBoxes };

    ButtonLayerClass (MidiCntrState& state, int layerIndex);
    ~ButtonLayerClass() override;

    /** Every box sends on the channel with this row's layer as part; the boxes and the name
        show layer `layer` of the channel's edit buffer. Nothing is sent. */
    void refresh (int channel, int layer);

    /** The left edge of a key on the keyboard strip (28 pixels an octave); 128 is the end. */
    static int keyX (int key);

    OrvCont& box (Box b) const { return *boxes[b]; }
    const juce::String& getName() const { return name; }
    int getLayerIndex() const { return layerIndex; }

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    int requestingBox = -1;
    juce::OwnedArray<OrvCont> boxes;

    static inline const juce::Rectangle<int> nameArea { 66, 10, 170, 26 }, keyRangeArea { 544, 20, 301, 14 };

private:
    /** A key zone edit that crossed the other key moves that box on screen only. */
    void crossAdjust (int edited);

    const int layerIndex;
    juce::String name;
    juce::Image keyboard, namePlate;
    CachedFace face { CachedFace::coversEveryPixel };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLayerClass)
};
