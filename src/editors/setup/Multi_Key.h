#pragma once

#include "ControllerRow.h"

/** One key trigger of a zone: its mode and type, "Do" and "Key" in both modes, then in
    MIDI CC mode the destination and values, in Chord mode the velocity and eight keys. */
class Multi_Key : public ControllerRow
{
public:
    enum Box { mode, type, doBox, key, destination, onValue, offValue, entryState, exitState, velocity, key1, boxTotal = key1 + 8 };
    static const RowBoxSpec table[18];
    static constexpr int objectId = 111;

    Multi_Key (MidiCntrState* state, const juce::String& title, int index);

    /** The boxes and captions of a mode. */
    static RowView viewOf (int mode);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Key)
};
