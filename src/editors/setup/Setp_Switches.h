/*
 * Supplies nine switch rows and the scroller figures to ControllerPage under the switcher row
 * class, adding no behaviour of its own. The row numbers start 4, 3, 2, 1, so they cannot be
 * derived from a row's position.
 */
#pragma once

#include "ControllerPage.h"

/** The panel switches of the zone being edited, with a scroller. */
class Setp_Switches : public ControllerPage
{
public:
    static constexpr RowSpec rowTable[] = {
        { "Variation Sw.", 4 },
        { "Arp Sw.", 3 },
        { "Arp Latch", 2 },
        { "CC Sequencer", 1 },
        { "Switch 1", 8 },
        { "Switch 2", 9 },
        { "Switch 3", 10 },
        { "Switch 4", 11 },
        { "Switch 5", 12 },
    };
    static constexpr ScrollSpec scroll { 260, 20, 1 };

    explicit Setp_Switches (MidiCntrState* state)
        : ControllerPage (state, RowClass::switcher, rowTable, (int) std::size (rowTable), scroll)
    {
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_Switches)
};
