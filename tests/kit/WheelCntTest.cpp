/*
 * Checks a wheel whose value from 0 to 127 picks one of 35 frames from a picture strip. Values
 * arrive by setValue, by dragging or by the mouse wheel; each path clamps them, and listeners hear
 * only of real changes. A wheel built with true as its second argument goes back to 64 on release,
 * the other kind stays where it was left. The last tests compare painted images, including after
 * the kept pictures were released, and share a global switch that turns picture keeping off and
 * on.
 */
#include "ControlProbes.h"
#include "SyntheticMouse.h"
#include "kit/WheelCnt.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

namespace
{
// Only y varies between the events, because the drags tested here are vertical.
juce::MouseEvent at (WheelCnt& wheel, int y)
{
    return syntheticMouseEvent (wheel, { 10.0f, (float) y });
}
} // namespace

TEST (WheelCnt, FramesFollowTheValue)
{
    // The frame is value * 34 / 127 with the fraction cut off: 63 gives 16.87 and stays on 16, 64
    // gives 17.13 and shows 17. The last frame therefore appears at 127 alone.
    const struct
    {
        float value;
        int frame;
    } rows[] = { { 0.0f, 0 }, { 3.0f, 0 }, { 4.0f, 1 }, { 63.0f, 16 }, { 64.0f, 17 }, { 126.0f, 33 }, { 127.0f, 34 } };
    for (const auto& r : rows)
        EXPECT_EQ (WheelCnt::frameFor (r.value), r.frame) << r.value;
    // Frames are 65 wide and start 68 apart after a first column that is skipped: 1 + 34 * 68 =
    // 2313.
    EXPECT_EQ (WheelCnt::stripSource (0), juce::Rectangle<int> (1, 0, 65, 260));
    EXPECT_EQ (WheelCnt::stripSource (34), juce::Rectangle<int> (2313, 0, 65, 260));
}

TEST (WheelCnt, ConstructionIsQuietAndSetValueClampsAndBroadcastsOnChange)
{
    WheelCnt wheel (64, true);
    ChangeCounter changes (wheel);
    EXPECT_EQ (changes.count(), 0);
    EXPECT_EQ (wheel.getValue(), 64.0f);
    EXPECT_EQ (wheel.getFrame(), 17);
    EXPECT_TRUE (wheel.isOpaque());
    EXPECT_EQ (wheel.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::PointingHandCursor));

    // 200 is clamped to 127 first and then compared with the old 64, so it counts as one change.
    wheel.setValue (200, true);
    EXPECT_EQ (wheel.getValue(), 127.0f);
    EXPECT_EQ (wheel.getFrame(), 34);
    EXPECT_EQ (changes.count(), 1);
    wheel.setValue (127, true);
    // 300 also ends at 127, the value already held, and the comparison after clamping keeps it
    // quiet.
    wheel.setValue (300, true);
    EXPECT_EQ (changes.count(), 1);
    // The value still moves to 0; the false holds back the broadcast only.
    wheel.setValue (-5, false);
    EXPECT_EQ (wheel.getValue(), 0.0f);
    EXPECT_EQ (changes.count(), 1);
}

TEST (WheelCnt, DraggingStepsOnePerPixelFromThePressAndSpringsBackTo64)
{
    WheelCnt wheel (64, true);
    wheel.setBoundsF (0.0f, 0.0f, 30.0f, 120.0f);
    std::vector<float> reported;
    ChangeCounter changes (wheel);
    changes.onChange = [&] { reported.push_back (wheel.getValue()); };

    wheel.mouseDown (at (wheel, 100));
    wheel.mouseDrag (at (wheel, 95));
    // The result is dropped on purpose: change messages are asynchronous and merge while pending,
    // so each step's change is collected before the next step overwrites the value.
    changes.count();
    wheel.mouseDrag (at (wheel, 90));
    changes.count();
    EXPECT_EQ (wheel.getValue(), 74.0f);
    wheel.mouseDrag (at (wheel, 90)); // no movement, no report
    changes.count();
    wheel.mouseDrag (at (wheel, 300)); // far below: clamped at 0
    changes.count();
    wheel.mouseUp (at (wheel, 300));
    changes.count();
    // From 64, going up from 100 to 95 adds 5 and up to 90 adds 10, giving 69 and 74. The drag
    // down to 300 ends at 0, and the release reports the spring back to 64. The repeated drag at
    // 90 leaves no entry.
    EXPECT_EQ (reported, (std::vector<float> { 69.0f, 74.0f, 0.0f, 64.0f }));

    // Without spring return it stays where it was let go.
    WheelCnt modulation (0, false);
    modulation.mouseDown (at (modulation, 50));
    modulation.mouseDrag (at (modulation, 20));
    modulation.mouseUp (at (modulation, 20));
    EXPECT_EQ (modulation.getValue(), 30.0f);
}

TEST (WheelCnt, TheMouseWheelStepsByOneWithNotification)
{
    WheelCnt wheel (126, false);
    ChangeCounter changes (wheel);
    // The size of the turn does not matter here, just its direction: 0.3 moves the value by a
    // whole step. At 127 a further turn upwards changes nothing and is not reported.
    turnMouseWheel (wheel, 0.3f);
    EXPECT_EQ (wheel.getValue(), 127.0f);
    EXPECT_EQ (changes.count(), 1);
    turnMouseWheel (wheel, 0.3f);
    EXPECT_EQ (changes.count(), 1);
    turnMouseWheel (wheel, -0.3f);
    EXPECT_EQ (wheel.getValue(), 126.0f);
    EXPECT_EQ (changes.count(), 2);
}

TEST (WheelCnt, PaintsItsFrameStretchedOverTheBounds)
{
    WheelCnt low (0, false), high (127, false);
    for (auto* w : { &low, &high })
        w->setBoundsF (0.0f, 0.0f, 32.5f, 130.0f);
    // The fractional width of 32.5 becomes 32 whole pixels in the component's bounds.
    EXPECT_EQ (low.getBounds(), juce::Rectangle<int> (0, 0, 32, 130));
    const auto a = paintedImage (low), b = paintedImage (high);
    int differing = 0, seeThrough = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            seeThrough += a.getPixelAt (x, y).getAlpha() != 255 ? 1 : 0;
            differing += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;
        }
    EXPECT_EQ (seeThrough, 0); // opaque: the fill lies under the strip's rounded corners
    EXPECT_GT (differing, 100);
}

TEST (WheelCnt, TheFrameThatShowedPaintsAgainWithoutTheStripAndATurnAfterItWentPaintsTheNewFrame)
{
    // Against the strip drawn in place, with no picture kept.
    auto inPlace = [] (int value) {
        // Each reference comes from a new wheel, painted with picture keeping off. The switch is
        // global, so it is turned on again before returning; otherwise the wheel under test would
        // also paint straight from the strip and the comparison would show nothing.
        WheelCnt fresh (value, false);
        fresh.setBoundsF (0.0f, 0.0f, 44.0f, 200.0f);
        kitPaintCachesEnabled() = false;
        auto image = paintedImage (fresh);
        kitPaintCachesEnabled() = true;
        return image;
    };
    auto stripDecoded = [] {
        // JUCE's image cache files a picture loaded from memory under the address of its data.
        // This lookup uses the same key and never loads, so it tells whether the strip is still
        // decoded without decoding it.
        return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) VX9Resources::WheelStrip_png).isValid();
    };
    WheelCnt wheel (0, false);
    wheel.setBoundsF (0.0f, 0.0f, 44.0f, 200.0f);
    paintedImage (wheel);
    wheel.releasePictures();
    // The cache drops only images that nobody else holds, so the wheel has to let go of its own
    // first.
    juce::ImageCache::releaseUnusedImages();
    EXPECT_TRUE (differingArea (paintedImage (wheel), inPlace (0)).isEmpty());
    // Painting the reference in the line above decoded the strip again, so it is dropped once more
    // before asking. If the wheel had fetched and kept the strip, it would survive this call.
    juce::ImageCache::releaseUnusedImages();
    EXPECT_FALSE (stripDecoded()) << "the frame that showed paints again without the strip";
    for (const int value : { 127, 64 })
    {
        // Releasing comes before the new value, so the frame to show next is one the wheel has no
        // picture of and must get from the strip again.
        wheel.releasePictures();
        wheel.setValue (value, false);
        EXPECT_TRUE (differingArea (paintedImage (wheel), inPlace (value)).isEmpty()) << "value " << value;
    }
}
