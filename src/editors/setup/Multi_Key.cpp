/*
 * Describes a key trigger row as a table of eighteen boxes and a function from mode to visible
 * boxes; ControllerRow does the building, loading and painting from these two.
 */
#include "Multi_Key.h"

// The order must match the Box enum, whose values serve as bit numbers and caption indexes in
// viewOf. Code 382 is what marks the first box as the Mode box.
const RowBoxSpec Multi_Key::table[boxTotal] = {
    { "Mode", 7, -1, 1, 382, 17, 106, 11, 80 },
    { "Type", 6, 0, 1, 378, 6, 106, 42, 80 },
    { "Do", 9, 0, 1, 383, 18, 236, 11, 70 },
    { "Key", 8, -1, 127, 363, 19, 236, 42, 70 },
    { "Destination", 0, -1, 181, 337, 0, 336, 26, 130 },
    { "ON Value", 2, -1, 127, 783, 2, 561, 11, 50 },
    { "OFF Value", 3, -1, 127, 783, 3, 561, 42, 50 },
    { "Entry State", 4, -1, 1, 379, 4, 706, 11, 50 },
    { "Exit State", 5, -1, 1, 379, 5, 706, 42, 50 },
    { "Velocity", 18, 0, 127, 384, 20, 321, 32, 50 },
    { "Key 1", 10, -1, 127, 363, 21, 388, 32, 44 },
    { "Key 2", 11, -1, 127, 363, 22, 435, 32, 44 },
    { "Key 3", 12, -1, 127, 363, 23, 482, 32, 44 },
    { "Key 4", 13, -1, 127, 363, 24, 529, 32, 44 },
    { "Key 5", 14, -1, 127, 363, 25, 576, 32, 44 },
    { "Key 6", 15, -1, 127, 363, 26, 623, 32, 44 },
    { "Key 7", 16, -1, 127, 363, 27, 670, 32, 44 },
    { "Key 8", 17, -1, 127, 363, 28, 717, 32, 44 },
};

// The multiplier 100 spaces the triggers' fields: "Key" of trigger 3 is field 308.
Multi_Key::Multi_Key (MidiCntrState* s, const juce::String& t, int i) : ControllerRow (s, t, i, &viewOf, 100)
{
    buildControls (table, boxTotal, objectId, 3);
    for (auto* box : boxes)
        box->setVisible (true);
    // Mode -1 differs from the initial -2, so this call is not skipped and leaves only Mode and
    // Type visible.
    updateControlStates (-1, false);
}

RowView Multi_Key::viewOf (int m)
{
    // A mode outside -1 to 1 is not listed, so visibility stays while only these two captions are
    // drawn.
    RowView v { m >= -1 && m <= 1, 0x3u, { { mode, false, 40 }, { type, false, 40 } } };
    if (m != 0 && m != 1)
        return v;
    v.visible |= 0xCu;
    v.captions.push_back ({ doBox, false, 30 });
    v.captions.push_back ({ key, false, 30 });
    // Mode 0 adds boxes 4 to 8, for a mask of 0x1FF; mode 1 adds boxes 9 to 17 instead, for
    // 0x3FE0F.
    if (m == 0)
    {
        v.visible |= 0x1F0u;
        v.captions.push_back ({ destination, true, 0 });
        for (int b = onValue; b <= exitState; ++b)
            v.captions.push_back ({ b, false, 64 });
    }
    else
    {
        v.visible |= 0x3FE00u;
        for (int b = velocity; b < boxTotal; ++b)
            v.captions.push_back ({ b, true, 0 });
    }
    return v;
}
