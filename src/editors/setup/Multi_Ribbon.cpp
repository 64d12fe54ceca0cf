/*
 * Sets up one ribbon section whose boxes are all visible in every mode; their fields are fixed in
 * the constructor, because the multiplier 0 makes refreshValues add no index.
 */
#include "Multi_Ribbon.h"

namespace
{
constexpr int ribbonCommonObject = 3, ribbonControllerObject = 37, ribbonCommonKind = 4, ribbonZoneKind = 5;
}

const Multi_Ribbon::BoxSpec Multi_Ribbon::table[boxTotal] = {
    { { "Configuration", 26, 0, 1, 339, 0, 95, 32, 130 }, true },
    { { "Spring", 27, 0, 1, 379, 1, 240, 32, 60 }, true },
    { { "Center", 28, 0, 127, 783, 2, 315, 32, 60 }, true },
    { { "Destination", 0, 0, 181, 337, 0, 95, 92, 130 }, false },
    { { "Scale", 2, -300, 300, 782, 1, 250, 92, 50 }, false },
    { { "Add", 3, -1, 127, 783, 2, 325, 92, 50 }, false },
    { { "Curve", 6, 1, 9, 377, 7, 400, 92, 80 }, false },
    { { "Entry", 4, -1, 127, 783, 5, 515, 92, 50 }, false },
    { { "Exit", 5, -1, 127, 783, 6, 600, 92, 50 }, false },
};

Multi_Ribbon::Multi_Ribbon (MidiCntrState* s, const juce::String& t, int section) : ControllerRow (s, t, section, &viewOf, 0)
{
    const int c = section + firstController;
    for (const auto& spec : table)
    {
        // Common boxes step by 4 fields a section, so "Spring" of section 1 is field 31. The
        // others step by 10 for each controller number, which is the section shifted by
        // firstController, and that number is also their last address part before the sent byte.
        auto& box = spec.common ? addRowBox (spec.box, spec.box.parameter + 4 * section, ribbonCommonObject, ribbonCommonKind, 1, section)
                                : addRowBox (spec.box, spec.box.parameter + 10 * c, ribbonControllerObject, ribbonZoneKind, 2, c);
        // Boxes start hidden and no mode is applied here, so each is shown directly.
        box.setVisible (true);
    }
}

RowView Multi_Ribbon::viewOf (int)
{
    RowView v { true, (1u << boxTotal) - 1u, {} };
    for (int b = 0; b < boxTotal; ++b)
        v.captions.push_back ({ b, true, 0 });
    return v;
}

// Uses the section's own width and height in place of the base row's 76 pixels.
void Multi_Ribbon::setRowBounds (int y)
{
    placeRow (y, rowWidth, sectionHeight);
}
