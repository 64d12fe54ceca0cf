#pragma once

#include "ControllerPage.h"

/** The continuous pedal of the zone being edited. */
class Setp_CCPedal : public ControllerPage
{
public:
    static constexpr RowSpec rowTable[] = {
        { "CC Pedal", 8 },
    };
    static constexpr ScrollSpec scroll { 0, 0, 0 };

    explicit Setp_CCPedal (MidiCntrState* state)
        : ControllerPage (state, RowClass::slider, rowTable, (int) std::size (rowTable), scroll)
    {
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_CCPedal)
};
