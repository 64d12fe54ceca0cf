// The skin table rows of the big dial, the wheel, the meter, the channel strip, the
// scroller, the key pictures and the side panel.
#include "SkinTables.h"
#include "kit/BigKnob.h"
#include "kit/ChannelCntrClass.h"
#include "kit/Vu_Meter.h"
#include "kit/WheelCnt.h"

namespace
{
const SkinSizeRegistrar knobWheelSizes {
    { "BigKnobStrip_png", 7235, 200 },     { "WheelStrip_png", 2378, 260 },       { "MeterColumn_png", 3, 107 },
    { "ChannelBackground_png", 230, 80 },  { "ChannelBarHandle_png", 6, 15 },     { "ChannelLevelStrip_png", 33, 42 },
    { "ChannelWheelMarker_png", 13, 17 },  { "LscrollCapUp_png", 16, 16 },        { "LscrollCapDown_png", 16, 16 },
    { "LscrollCapLeft_png", 16, 16 },      { "LscrollCapRight_png", 16, 16 },     { "LscrollThumbVertical_png", 16, 42 },
    { "LscrollThumbHorizontal_png", 42, 16 }, { "ZoneKeys505_png", 505, 34 },     { "ZoneKeys341_png", 341, 14 },
    { "WoodSide_png", 22, 768 },
};

// The rectangles come from the controls' own static functions, chained from value to frame or
// column to source. A change to that mapping is thus picked up here without editing the rows.
const SourceRectRegistrar painted ([] {
    std::vector<SourceRectRow> rows;
    // 35 is included and is also the maximum passed to stripFrameFor, so both ends of the dial's
    // range are covered.
    for (int v = 0; v <= 35; ++v)
        rows.push_back ({ "BigKnobStrip_png", "dial value " + juce::String (v), BigKnob::stripSource (BigKnob::stripFrameFor (v, 35)) });
    for (int v = 0; v <= 127; ++v)
        rows.push_back ({ "WheelStrip_png", "wheel value " + juce::String (v), WheelCnt::stripSource (WheelCnt::frameFor ((float) v)) });
    // Runs through the whole signed 8-bit range, so negative levels too must map to a column
    // inside the 33 pixel wide strip.
    for (int v = -128; v <= 127; ++v)
        rows.push_back ({ "ChannelLevelStrip_png", "level column of " + juce::String (v),
                          ChannelCntrClass::levelColumnSource (ChannelCntrClass::levelColumn (v)) });
    for (int level = 0; level <= 127; ++level)
    {
        // The meter's unlit rows from the top, the lit rows below them.
        const auto split = Vu_Meter::rowsFor (level, 1.0f);
        // A part without rows is left out, as its rectangle would be empty. Where both exist they
        // meet without gap or overlap: with unlit 20 and bottom 107, they are rows 0 to 19 and
        // rows 20 to 106, the latter 87 high.
        if (split.unlit > 0)
            rows.push_back ({ "MeterColumn_png", "unlit rows at " + juce::String (level), { 0, 0, 3, split.unlit } });
        if (split.bottom > split.unlit)
            rows.push_back ({ "MeterColumn_png", "lit rows at " + juce::String (level), { 0, split.unlit, 3, split.bottom - split.unlit } });
    }
    rows.push_back ({ "WoodSide_png", "side panel", { 0, 0, 22, 768 } });
    return rows;
});
} // namespace
