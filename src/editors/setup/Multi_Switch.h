#pragma once

#include "ControllerRow.h"

/** One switch of a zone: its mode and type, then in MIDI CC mode the destination (sent
    twice) and the on, off, entry and exit values, in Chord mode the velocity and eight keys. */
class Multi_Switch : public ControllerRow
{
public:
    enum Box { mode, type, destination, onValue, offValue, entryState, exitState, velocity, key1, boxTotal = key1 + 8 };
    static const RowBoxSpec table[16];
    static constexpr int objectId = 39;

    Multi_Switch (MidiCntrState* state, const juce::String& title, int index);

    /** The boxes and captions of a mode. */
    static RowView viewOf (int mode);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Switch)
};
