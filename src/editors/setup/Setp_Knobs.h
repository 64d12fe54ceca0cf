#pragma once

#include "ControllerPage.h"

/** The five knobs of the zone being edited, with a scroller. */
class Setp_Knobs : public ControllerPage
{
public:
    static constexpr RowSpec rowTable[] = {
        { "Knob 1", 19 },
        { "Knob 2", 20 },
        { "Knob 3", 21 },
        { "Knob 4", 22 },
        { "Knob 5", 23 },
    };
    static constexpr ScrollSpec scroll { 228, 20, 1 };

    explicit Setp_Knobs (MidiCntrState* state)
        : ControllerPage (state, RowClass::slider, rowTable, (int) std::size (rowTable), scroll)
    {
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Knobs)
};
