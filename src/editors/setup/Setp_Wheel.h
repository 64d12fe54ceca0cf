/*
 * Gives ControllerPage three rows, handled with the slider row class although they stand for
 * wheels, and an all-zero scroll specification; the behaviour comes from the base class.
 */
#pragma once

#include "ControllerPage.h"

/** The pitch-bend and modulation wheels of the zone being edited. */
class Setp_Wheel : public ControllerPage
{
public:
    static constexpr RowSpec rowTable[] = {
        { "Pitch Up", 0 },
        { "Pitch Down", 1 },
        { "Mod Wheel", 2 },
    };
    static constexpr ScrollSpec scroll { 0, 0, 0 };

    explicit Setp_Wheel (MidiCntrState* state)
        : ControllerPage (state, RowClass::slider, rowTable, (int) std::size (rowTable), scroll)
    {
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Wheel)
};
