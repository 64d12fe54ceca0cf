// The generated skin: sizes, painters' source rectangles, knob frames and determinism.
#include "SkinTables.h"
#include "TestPaths.h"
#include "kit/KitBaseSkin.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace
{
// Flooring picks the pixel that contains the point: pixel 23 covers 23.0 up to, but not including,
// 24.0.
float brightness (const juce::Image& image, juce::Point<float> at)
{
    return image.getPixelAt ((int) std::floor (at.x), (int) std::floor (at.y)).getPerceivedBrightness();
}

// Angles run clockwise from straight up: 0 is up, 90 is right. The cosine is subtracted because
// image rows grow downwards.
juce::Point<float> along (juce::Point<float> centre, double degrees, double radius)
{
    const double a = juce::degreesToRadians (degrees);
    return { centre.x + (float) (std::sin (a) * radius), centre.y - (float) (std::cos (a) * radius) };
}

// The 55 frames, 0 to 54, sweep 300 degrees: frame 0 is at -150, frame 27 at 0, frame 54 at 150.
double angleOf (int frame)
{
    return -150.0 + 300.0 * frame / 54.0;
}
} // namespace

// Checks both directions: a listed row must decode to its size, and an embedded PNG must have a
// row. SkinCellsTest.cpp adds its cells to the same table while statics are initialised, so they
// are covered here too.
TEST (SkinImages, EveryImageHasItsLiteralSizeAndEveryEmbeddedImageIsListed)
{
    std::set<juce::String> listed;
    for (const auto& row : skinSizeRows())
    {
        EXPECT_TRUE (listed.insert (row.resource).second) << row.resource << " is listed twice";
        const auto image = decodeSkinResource (row.resource);
        ASSERT_TRUE (image.isValid()) << row.resource << " is missing or does not decode";
        EXPECT_EQ (image.getWidth(), row.width) << row.resource;
        EXPECT_EQ (image.getHeight(), row.height) << row.resource;
    }
    for (int i = 0; i < VX9Resources::namedResourceListSize; ++i)
    {
        const juce::String name (VX9Resources::namedResourceList[i]);
        if (name.endsWith ("_png"))
        {
            EXPECT_TRUE (listed.count (name) == 1) << name << " has no size row";
        }
    }
}

TEST (SkinImages, EverySourceRectangleOfAPainterLiesInsideItsImage)
{
    // Keeps decoded images by name, so that a resource used by many rows is decoded once.
    std::map<juce::String, juce::Image> images;
    int checked = 0;
    for (const auto& source : sourceRectSources())
        for (const auto& row : source())
        {
            auto& image = images[row.resource];
            if (! image.isValid())
                image = decodeSkinResource (row.resource);
            ASSERT_TRUE (image.isValid()) << row.resource;
            // Emptiness is tested separately, since a rectangle without area can still count as
            // contained. The comparison below then fails both for a new overreach and for a listed
            // one that has come to fit.
            const bool inside = image.getBounds().contains (row.source) && ! row.source.isEmpty();
            // The overreaches that are kept on purpose are listed so, and still overreach.
            EXPECT_EQ (inside, ! row.keptOverreach)
                << row.resource << " " << row.use.toStdString() << " " << row.source.toString().toStdString();
            ++checked;
        }
    // Without this the test would pass if the source tables were empty.
    EXPECT_GT (checked, 0);
}

TEST (SkinImages, KnobFramesShowTheirPointerAndOnlyPointerAndArcMove)
{
    const double capRadius = KitBaseSkin::knobCapRadius;
    for (const char* resource : { "KnobStrip_png", "KnobStripCentre_png" })
    {
        const auto strip = decodeSkinResource (resource);
        // 55 frames of 46 pixels with a 1-pixel gap between neighbours: 54 * 47 + 46 = 2584.
        ASSERT_EQ (strip.getWidth(), 2584) << resource;
        juce::Image::BitmapData previous (strip, juce::Image::BitmapData::readOnly);
        for (int frame = 0; frame <= 54; ++frame)
        {
            SCOPED_TRACE (std::string (resource) + " frame " + std::to_string (frame));
            const juce::Point<float> centre ((float) (47 * frame) + 23.0f, 23.0f);
            const double angle = angleOf (frame);
            // The same distance from the centre on both sides, so the difference in brightness
            // comes from the pointer and not from shading that varies with radius.
            const float onPointer = brightness (strip, along (centre, angle, 0.6 * capRadius));
            const float opposite = brightness (strip, along (centre, angle + 180.0, 0.6 * capRadius));
            EXPECT_GT (onPointer, 0.75f);
            EXPECT_GT (onPointer - opposite, 0.3f);

            // The silhouette: coming in from the frame's left edge, the first covered pixel is partly covered.
            int firstCovered = -1;
            // Scans the middle row from the left edge towards the centre and stops at the first
            // pixel that is not fully transparent.
            for (int x = 47 * frame; x < 47 * frame + 23 && firstCovered < 0; ++x)
                if (strip.getPixelAt (x, 23).getAlpha() > 0)
                    firstCovered = x;
            ASSERT_GE (firstCovered, 0);
            EXPECT_LT (strip.getPixelAt (firstCovered, 23).getAlpha(), 255);

            // The comparisons below need a frame to the left, which frame 0 lacks.
            if (frame == 0)
                continue;
            int differing = 0;
            // Counts over the 46 by 46 picture only; the gap column is left out.
            for (int y = 0; y < 46; ++y)
                for (int x = 0; x < 46; ++x)
                    differing += strip.getPixelAt (47 * frame + x, y) != strip.getPixelAt (47 * (frame - 1) + x, y) ? 1 : 0;
            EXPECT_GT (differing, 4) << "frame equals the one before";
            // Away from both pointers, the cap is the same picture.
            for (int k = 0; k < 12; ++k)
            {
                const double a = -180.0 + 30.0 * k;
                // The remainder wraps the difference into -180 to 180, so directions either side
                // of straight down count as close: -180 and 150 differ by -330, which becomes 30.
                auto apart = [a] (double b) { return std::abs (std::remainder (a - b, 360.0)); };
                // Both pointers are excluded because either frame's pointer would make the pixels
                // differ. At frame 1, with pointers at about -144 and -150, the directions -180,
                // -150 and -120 are skipped and the other nine compared.
                if (apart (angle) < 45.0 || apart (angleOf (frame - 1)) < 45.0)
                    continue;
                const auto p = along (centre, a, 0.45 * capRadius);
                // The same spot on the cap one frame earlier, as frames lie 47 pixels apart.
                const auto q = p - juce::Point<float> (47.0f, 0.0f);
                EXPECT_EQ (strip.getPixelAt ((int) p.x, (int) p.y), strip.getPixelAt ((int) q.x, (int) q.y)) << "cap moved at " << a;
            }
        }
    }
}

TEST (SkinImages, CentreZeroStripHasNoArcAtItsMiddleFrame)
{
    const auto strip = decodeSkinResource ("KnobStripCentre_png");
    const auto plain = decodeSkinResource ("KnobStrip_png");
    ASSERT_TRUE (strip.isValid() && plain.isValid());
    // Midway between the track's edges, so that rounding to a pixel is least likely to leave the
    // arc.
    const double arcRadius = (KitBaseSkin::knobTrackInnerRadius + KitBaseSkin::knobTrackOuterRadius) / 2.0;
    auto isLit = [&] (const juce::Image& image, int frame, double degrees) {
        const auto c = image.getPixelAt ((int) std::floor (along ({ 47.0f * frame + 23.0f, 23.0f }, degrees, arcRadius).x),
                                         (int) std::floor (along ({ 47.0f * frame + 23.0f, 23.0f }, degrees, arcRadius).y));
        // Blue must also exceed red by more than 60, because a bright grey or white pixel would
        // pass the first condition alone.
        return c.getBlue() > 150 && c.getBlue() > c.getRed() + 60;
    };
    // Frame 27 points straight up: on the centre-zero face nothing is lit at either side.
    EXPECT_FALSE (isLit (strip, 27, -60.0));
    EXPECT_FALSE (isLit (strip, 27, 60.0));
    // Frame 54: lit from the top to the right, not on the left; the plain face is lit on both.
    EXPECT_TRUE (isLit (strip, 54, 60.0));
    EXPECT_FALSE (isLit (strip, 54, -60.0));
    // At the same frame and angle the plain face is lit where the centre-zero one is dark, which
    // shows that the sampling point does lie on the arc.
    EXPECT_TRUE (isLit (plain, 54, -60.0));
    EXPECT_TRUE (isLit (plain, 54, 60.0));
    // Frame 0: lit from the top to the left; the plain face shows nothing lit at the top.
    EXPECT_TRUE (isLit (strip, 0, -60.0));
    EXPECT_FALSE (isLit (strip, 0, 60.0));
    EXPECT_FALSE (isLit (plain, 0, 0.0));
}

TEST (SkinImages, TheGeneratorWritesTheSameFilesEveryTime)
{
    const juce::File generator (VX9_SKINGEN);
    ASSERT_TRUE (generator.existsAsFile());
    const juce::File scratch (juce::SystemStats::getEnvironmentVariable ("VX9LT_APPDATA", {}));
    const auto first = scratch.getChildFile ("skin-run-1"), second = scratch.getChildFile ("skin-run-2");
    for (auto& folder : { first, second })
    {
        juce::ChildProcess run;
        ASSERT_TRUE (run.start (juce::StringArray { generator.getFullPathName(), folder.getFullPathName() }));
        // The wait gives up after 120 seconds and returns false. The exit code is asked for only
        // once the process has ended.
        ASSERT_TRUE (run.waitForProcessToFinish (120000));
        ASSERT_EQ (run.getExitCode(), 0u) << run.readAllProcessOutput();
    }
    const auto files = first.findChildFiles (juce::File::findFiles, false, "*.png");
    // One file is expected per size row, so a new image needs its row and a row needs its image.
    EXPECT_EQ ((int) files.size(), (int) skinSizeRows().size());
    for (const auto& file : files)
    {
        juce::MemoryBlock a, b, embedded;
        ASSERT_TRUE (file.loadFileAsData (a));
        ASSERT_TRUE (second.getChildFile (file.getFileName()).loadFileAsData (b)) << file.getFileName();
        // Whole files are compared byte by byte, which is stricter than comparing pixels: the same
        // picture compressed differently would fail.
        EXPECT_TRUE (a == b) << file.getFileName() << " differs between two runs";
        ASSERT_TRUE (juce::File (VX9_SKIN_DIR).getChildFile (file.getFileName()).loadFileAsData (embedded));
        EXPECT_TRUE (a == embedded) << file.getFileName() << " differs from the embedded image";
    }
}
