#pragma once

#include "ControllerRow.h"

/** One continuous controller of a zone: its mode, destination, scale, offset, curve, and the
    entry and exit values, which go to every part. */
class Multi_Slider : public ControllerRow
{
public:
    enum Box { mode, destination, scaleBox, offset, curve, entryPosition, exitValue, boxTotal };
    static const RowBoxSpec table[7];
    static constexpr int objectId = 37;

    Multi_Slider (MidiCntrState* state, const juce::String& title, int index);

    /** The boxes and captions of a mode. */
    static RowView viewOf (int mode);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Slider)
};
