#pragma once

#include "ControllerPage.h"

/** The pedal switches of the zone being edited. */
class Setp_PedalSW : public ControllerPage
{
public:
    static constexpr RowSpec rowTable[] = {
        { "Pedal SW 1a", 5 },
        { "Pedal SW 1b", 17 },
        { "Pedal SW 2a", 6 },
        { "Pedal SW 2b", 7 },
    };
    static constexpr ScrollSpec scroll { 0, 0, 0 };

    explicit Setp_PedalSW (MidiCntrState* state)
        : ControllerPage (state, RowClass::switcher, rowTable, (int) std::size (rowTable), scroll)
    {
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_PedalSW)
};
