#pragma once

#include "ControllerRow.h"

/** One section of the ribbon: its configuration, spring and centre in the setup's common
    block, and the continuous controller 11 + section that it drives. The ribbon lives in
    the common block and the first zone, so every box reads zone 0 and sends part 0. */
class Multi_Ribbon : public ControllerRow
{
public:
    struct BoxSpec
    {
        RowBoxSpec box;
        bool common; // the common block (kind 4: 1, section, n), else the controller (kind 5: 2, c, n)
    };
    enum Box { configuration, spring, center, destination, scaleBox, add, curve, entry, exit, boxTotal };
    /** The parameters are those of section 0 and controller 0: the section adds 4 s to a
        common one and 10 c to a controller field. */
    static const BoxSpec table[boxTotal];
    static constexpr int rowWidth = 780, sectionHeight = 130, firstController = 11;

    Multi_Ribbon (MidiCntrState* state, const juce::String& title, int section);

    /** Every box shown, every caption on top. */
    static RowView viewOf (int mode);
    /** Places the section at (0, y), 780 x 130. */
    void setRowBounds (int y);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Ribbon)
};
