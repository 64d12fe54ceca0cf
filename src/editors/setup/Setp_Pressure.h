#pragma once

#include "ControllerPage.h"

/** The key pressure of the zone being edited; no tab opens it. */
class Setp_Pressure : public ControllerPage
{
public:
    static constexpr RowSpec rowTable[] = {
        { "Pressure", 3 },
    };
    static constexpr ScrollSpec scroll { 0, 0, 0 };

    explicit Setp_Pressure (MidiCntrState* state)
        : ControllerPage (state, RowClass::slider, rowTable, (int) std::size (rowTable), scroll)
    {
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Pressure)
};
