#include "ControlProbes.h"
#include "kit/Vu_Meter.h"

#include <gtest/gtest.h>

TEST (Vu_Meter, ALevelDecaysBy8PerTickAndGoesOutBelow5)
{
    Vu_Meter meter;
    meter.setDefaultBounds();
    EXPECT_EQ (meter.getBounds(), juce::Rectangle<int> (8, 392, 5, 109));
    EXPECT_TRUE (meter.isVisible());
    RepaintWatch repaints (meter);

    meter.setLevel (100);
    EXPECT_TRUE (meter.isTimerRunning());
    EXPECT_EQ (meter.getTimerInterval(), 60);
    EXPECT_EQ (repaints.areas.size(), 1u);
    std::vector<int> levels;
    while (meter.isTimerRunning() && levels.size() < 20)
    {
        meter.timerCallback();
        levels.push_back (meter.getLevel());
    }
    EXPECT_EQ (levels, (std::vector<int> { 92, 84, 76, 68, 60, 52, 44, 36, 28, 20, 12, 0 }));
    EXPECT_FALSE (meter.isTimerRunning());
    EXPECT_EQ (repaints.areas.size(), 13u); // every tick repaints
}

TEST (Vu_Meter, ALowerLevelIsIgnoredAndAnEqualOneRestartsTheTimer)
{
    Vu_Meter meter;
    meter.setDefaultBounds();
    meter.setLevel (100);
    meter.timerCallback();
    RepaintWatch repaints (meter);
    meter.setLevel (50);
    EXPECT_EQ (meter.getLevel(), 92);
    EXPECT_TRUE (repaints.areas.empty());

    meter.stopTimer();
    meter.setLevel (92);
    EXPECT_TRUE (meter.isTimerRunning());
    EXPECT_EQ (repaints.areas.size(), 1u);
    // Beyond the 7-bit range the meter shows its top.
    meter.setLevel (300);
    EXPECT_EQ (meter.getLevel(), 127);
}

TEST (Vu_Meter, LightsRowsFromTheBottom)
{
    const struct
    {
        int level, unlit;
    } rows[] = { { 0, 107 }, { 1, 106 }, { 60, 56 }, { 100, 23 }, { 127, 0 } };
    for (const auto& r : rows)
    {
        const auto split = Vu_Meter::rowsFor (r.level, 1.0f);
        EXPECT_EQ (split.unlit, r.unlit) << r.level;
        EXPECT_EQ (split.bottom, 107) << r.level;
    }

    Vu_Meter meter;
    meter.setSize (5, 109);
    const auto out = paintedImage (meter);
    meter.setLevel (60);
    const auto lit = paintedImage (meter);
    meter.stopTimer();
    // Row y of the column sits at y + 1 in the meter.
    const auto litRow = lit.getPixelAt (2, 1 + 90), unlitRow = lit.getPixelAt (2, 1 + 20);
    EXPECT_GT (litRow.getPerceivedBrightness(), 0.4f);
    EXPECT_GT (litRow.getGreen(), litRow.getRed());
    EXPECT_LT (unlitRow.getPerceivedBrightness(), 0.2f);
    EXPECT_EQ (unlitRow, out.getPixelAt (2, 1 + 20)); // the unlit part looks as when out
    EXPECT_NE (litRow, out.getPixelAt (2, 1 + 90));
    EXPECT_EQ (lit.getPixelAt (2, 107 + 1), out.getPixelAt (2, 107 + 1)); // below the column
}
