/*
 * Fixes the labels and numbers of the slider rows and hands them, with the row class and scroller
 * figures, to ControllerPage; the class adds no behaviour of its own.
 */
#pragma once

#include "ControllerPage.h"

/** The five sliders of the zone being edited, with a scroller. */
class Setp_Sliders : public ControllerPage
{
public:
    static constexpr RowSpec rowTable[] = {
        { "Slider 1", 4 },
        { "Slider 2", 5 },
        { "Slider 3", 6 },
        { "Slider 4", 7 },
        { "Slider 5", 14 },
    };
    static constexpr ScrollSpec scroll { 420, 1, 1 };

    explicit Setp_Sliders (MidiCntrState* state)
        : ControllerPage (state, RowClass::slider, rowTable, (int) std::size (rowTable), scroll)
    {
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Sliders)
};
