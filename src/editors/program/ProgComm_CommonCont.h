#pragma once

#include "ProgramPanel.h"

/** The "Common" panel of the normal program editor: pitch-bend ranges, output gain, pan
    and pan mode, drum remap and the monophonic play flags, each box sending its own
    edits. The play boxes show only as far as "Monophonic" and "Portamento" allow. */
class ProgComm_CommonCont : public ProgramPanel
{
public:
    enum Box
    {
        pitchBendUp, pitchBendDown, rate, outGain, outPanMode, outPan,
        monophonic, legatoPlay, portamento, attack, drumRemap, monoSampleXfade,
        numBoxes
    };

    explicit ProgComm_CommonCont (MidiCntrState& state);

    /** Every box sends on the channel and shows its program's value; nothing is sent. */
    void refreshFromModel (int channel);
    /** "Monophonic" shows the mono play boxes, "Portamento" then "Rate" and "Attack". */
    void applyVisibility();

    OrvCont& box (Box b) const { return *boxes[b]; }

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    void drawFaceLabels (juce::Graphics& g) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_CommonCont)
};
