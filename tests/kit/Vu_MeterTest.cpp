#include "ControlProbes.h"
#include "kit/KitPaintCache.h"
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
    EXPECT_EQ (repaints.areas.size(), 13u); // every tick repaints the rows that went out
}

TEST (Vu_Meter, RepaintsOnlyTheRowsThatLitOrWentOut)
{
    const struct
    {
        int from, to;
        juce::Rectangle<int> rows;
    } changes[] = {
        { 0, 100, { 0, 24, 5, 84 } },  // unlit 107 to 23, one row below the top
        { 100, 92, { 0, 24, 5, 7 } },  // 23 to 30
        { 12, 0, { 0, 97, 5, 11 } },   // 96 to 107
        { 0, 127, { 0, 1, 5, 107 } },  // every row
        { 60, 61, {} },                // both leave 56 rows unlit
        { 60, 60, {} },
    };
    for (const auto& c : changes)
    {
        EXPECT_EQ (Vu_Meter::changedRows (c.from, c.to, 1.0f, 5), c.rows) << c.from << " to " << c.to;
        EXPECT_EQ (Vu_Meter::changedRows (c.to, c.from, 1.0f, 5), c.rows) << c.to << " to " << c.from;
    }

    Vu_Meter meter;
    meter.setDefaultBounds();
    RepaintWatch repaints (meter);
    meter.setLevel (100);
    meter.timerCallback();
    EXPECT_EQ (repaints.areas, (std::vector<juce::Rectangle<int>> { { 0, 24, 5, 84 }, { 0, 24, 5, 7 } }));
    meter.stopTimer();
}

// The meter shows the rows above its level from a face of itself out and the rest from one
// of itself lit: pixel for pixel what painting it whole in place shows, whole or through a
// clip (the rows a change repaints, the columns a fader over it leaves).
TEST (Vu_Meter, ShowsFromItsFacesWhatItPaintsInPlace)
{
    const juce::Rectangle<int> clips[] = { { 0, 0, 5, 109 }, { 0, 30, 5, 40 }, { 0, 0, 4, 109 }, { 1, 90, 2, 19 } };
    for (const auto format : { juce::Image::RGB, juce::Image::ARGB })
        for (int level : { 0, 1, 5, 60, 100, 126, 127 })
        {
            Vu_Meter meter;
            meter.setSize (5, 109);
            meter.setLevel (level);
            meter.stopTimer();
            juce::Image inPlace (format, 5, 109, true);
            kitPaintCachesEnabled() = false;
            {
                juce::Graphics g (inPlace);
                meter.paintEntireComponent (g, true);
            }
            kitPaintCachesEnabled() = true;
            for (const auto& clip : clips)
            {
                juce::Image faces (format, 5, 109, true);
                {
                    juce::Graphics g (faces);
                    g.reduceClipRegion (clip);
                    meter.paintEntireComponent (g, true);
                }
                const auto differs = differingArea (faces.getClippedImage (clip), inPlace.getClippedImage (clip));
                EXPECT_TRUE (differs.isEmpty()) << "level " << level << ", clip " << clip.toString() << ": " << differs.toString();
            }
        }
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
    EXPECT_TRUE (repaints.areas.empty()) << "no row changed";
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
