/*
 * Checks a step bar by where its boxes lie, what setStep repaints or broadcasts, and the colours
 * painted for reached and unreached boxes.
 */
#include "ControlProbes.h"
#include "kit/progBarSM.h"

#include <gtest/gtest.h>

// Each box takes 30 pixels, 24 of them drawn, and the gap after the last box counts too. Eight
// boxes make 240, so the row starts at (300 - 240) / 2 = 30. Odd remainders round down: (101 - 90)
// / 2 gives 5.
TEST (progBarSM, CentresItsBoxes)
{
    progBarSM bar (8, 300, 40);
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 0, 300, 40));
    EXPECT_EQ (bar.boxArea (0), juce::Rectangle<int> (30, 14, 24, 12));
    EXPECT_EQ (bar.boxArea (7), juce::Rectangle<int> (240, 14, 24, 12));
    EXPECT_EQ (bar.rowArea(), juce::Rectangle<int> (30, 14, 240, 12));
    progBarSM odd (3, 101, 25);
    EXPECT_EQ (odd.boxArea (0), juce::Rectangle<int> (5, 6, 24, 12));
}

TEST (progBarSM, TheLastStepBroadcastsWithoutRepaintingAndOthersRepaintTheRow)
{
    progBarSM bar (8, 300, 40);
    RepaintWatch repaints (bar);
    ChangeCounter changes (bar);
    bar.setStep (3);
    EXPECT_EQ (changes.count(), 0);
    ASSERT_EQ (repaints.areas.size(), 1u);
    EXPECT_EQ (repaints.areas[0], bar.rowArea());
    bar.setStep (8);
    EXPECT_EQ (bar.getCurrentStep(), 8);
    EXPECT_EQ (changes.count(), 1);
    // Still the one repaint from step 3, so reaching step 8 added none.
    EXPECT_EQ (repaints.areas.size(), 1u);
}

TEST (progBarSM, FillsTheReachedBoxes)
{
    progBarSM bar (8, 300, 40);
    bar.setStep (3);
    const auto image = paintedImage (bar);
    EXPECT_EQ (image.getPixelAt (5, 5).getARGB(), 0xBC000000u);
    for (int i = 0; i < 8; ++i)
    {
        const auto box = bar.boxArea (i);
        const bool reached = i < 3;
        // An unreached box shows the bar's translucent background in its middle; only its outline
        // is drawn.
        EXPECT_EQ (image.getPixelAt (box.getCentreX(), box.getCentreY()).getARGB(), reached ? 0xFF39A4FFu : 0xBC000000u) << i;
        EXPECT_EQ (image.getPixelAt (box.getX(), box.getCentreY()).getARGB(), reached ? 0xFFAAE4FBu : 0xFF204D5Eu) << i;
        EXPECT_EQ (image.getPixelAt (box.getRight() - 1, box.getBottom() - 1).getARGB(), reached ? 0xFFAAE4FBu : 0xFF204D5Eu) << i;
    }
}
