#pragma once

#include "ControllerPage.h"

/** The pads page: no rows, only the page background; it never sends a change message.
    No tab opens it. */
class Setp_Pads : public ControllerPage
{
public:
    explicit Setp_Pads (MidiCntrState* state) : ControllerPage (state, RowClass::slider, nullptr, 0, { 0, 0, 0 }) {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Pads)
};
