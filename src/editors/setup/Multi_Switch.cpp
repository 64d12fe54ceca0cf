#include "Multi_Switch.h"

const RowBoxSpec Multi_Switch::table[boxTotal] = {
    { "Mode", 7, -1, 1, 382, 17, 136, 12, 80 },
    { "Type", 6, 0, 1, 378, 6, 136, 42, 80 },
    { "Destination", 0, -1, 181, 337, 0, 246, 28, 180 },
    { "ON Value", 2, -1, 127, 783, 2, 516, 12, 50 },
    { "OFF Value", 3, -1, 127, 783, 3, 516, 42, 50 },
    { "Entry State", 4, -1, 1, 379, 4, 666, 12, 50 },
    { "Exit State", 5, -1, 1, 379, 5, 666, 42, 50 },
    { "Velocity", 18, 0, 127, 384, 20, 236, 28, 64 },
    { "Key 1", 10, 0, 127, 363, 21, 318, 28, 44 },
    { "Key 2", 11, 0, 127, 363, 22, 370, 28, 44 },
    { "Key 3", 12, 0, 127, 363, 23, 422, 28, 44 },
    { "Key 4", 13, 0, 127, 363, 24, 474, 28, 44 },
    { "Key 5", 14, 0, 127, 363, 25, 526, 28, 44 },
    { "Key 6", 15, 0, 127, 363, 26, 578, 28, 44 },
    { "Key 7", 16, 0, 127, 363, 27, 630, 28, 44 },
    { "Key 8", 17, 0, 127, 363, 28, 682, 28, 44 },
};

Multi_Switch::Multi_Switch (MidiCntrState* s, const juce::String& t, int i) : ControllerRow (s, t, i, &viewOf, 100)
{
    buildControls (table, boxTotal, objectId, 3);
    // Some switches drive a second destination that follows the first.
    boxes[destination]->sendTwice = true;
    boxes[mode]->setVisible (true);
    boxes[type]->setVisible (true);
    updateControlStates (-1, false);
}

RowView Multi_Switch::viewOf (int m)
{
    constexpr juce::uint32 always = 0x3u;
    RowView v { m >= -1 && m <= 1, always, { { mode, false, 40 }, { type, false, 40 } } };
    if (m == 0)
    {
        v.visible |= 0x7Cu;
        v.captions.push_back ({ destination, true, 0 });
        for (int b = onValue; b <= exitState; ++b)
            v.captions.push_back ({ b, false, 64 });
    }
    else if (m == 1)
    {
        v.visible |= 0xFF80u;
        for (int b = velocity; b < boxTotal; ++b)
            v.captions.push_back ({ b, true, 0 });
    }
    return v;
}
