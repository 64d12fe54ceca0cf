#include "Multi_Slider.h"

const RowBoxSpec Multi_Slider::table[boxTotal] = {
    { "Mode", 7, -1, 0, 382, 14, 96, 32, 60 },
    { "Destination", 0, -1, 181, 337, 0, 176, 32, 180 },
    { "Scale", 2, -300, 300, 782, 1, 376, 32, 50 },
    { "Offset", 3, -1, 127, 783, 2, 446, 32, 50 },
    { "Curve", 6, 1, 9, 377, 7, 516, 32, 80 },
    { "Entry Position", 4, -1, 127, 783, 5, 626, 32, 50 },
    { "Exit Value", 5, -1, 127, 783, 6, 706, 32, 50 },
};

Multi_Slider::Multi_Slider (MidiCntrState* s, const juce::String& t, int i) : ControllerRow (s, t, i, &viewOf, 10)
{
    buildControls (table, boxTotal, objectId, 2);
    // Where the controller is when a zone is entered or left concerns every part alike.
    boxes[entryPosition]->sendToAllParts = true;
    boxes[exitValue]->sendToAllParts = true;
    for (auto* box : boxes)
        box->setVisible (true);
    updateControlStates (-1, false);
}

RowView Multi_Slider::viewOf (int m)
{
    RowView v { m == -1 || m == 0, m == 0 ? 0x7Fu : 0x1u, { { mode, true, 0 } } };
    if (m == 0)
        for (int b = destination; b < boxTotal; ++b)
            v.captions.push_back ({ b, true, 0 });
    return v;
}
