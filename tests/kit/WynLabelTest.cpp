/*
 * Checks the label's two sides: which presses it broadcasts, and how its stored look and frame
 * mode come out in painted pixels. Presses are sent straight to mouseDown and counted by a
 * ChangeCounter.
 */
#include "ControlProbes.h"
#include "SyntheticMouse.h"
#include "kit/KitFont.h"
#include "kit/WynLabel.h"

#include <gtest/gtest.h>

TEST (WynLabel, OnlyAPressStrictlyInsideBroadcasts)
{
    WynLabel label;
    label.setSize (60, 20);
    ChangeCounter changes (label);
    // The count runs on through the rows, so a press on an edge must leave it as it was. In a 60
    // by 20 label, (59, 19) is the last pixel that still counts as inside.
    const struct
    {
        int x, y;
        bool broadcasts;
    } rows[] = { { 0, 10, false }, { 30, 0, false }, { 0, 0, false }, { 1, 1, true }, { 59, 19, true }, { 30, 10, true } };
    int expected = 0;
    for (const auto& r : rows)
    {
        label.mouseDown (syntheticMouseEvent (label, { (float) r.x, (float) r.y }));
        expected += r.broadcasts ? 1 : 0;
        EXPECT_EQ (changes.count(), expected) << r.x << "," << r.y;
    }
    // An x equal to the width, or a y equal to the height, is already outside.
    EXPECT_FALSE (WynLabel::isStrictlyInside (60, 10, 60, 20));
    EXPECT_FALSE (WynLabel::isStrictlyInside (30, 20, 60, 20));
}

TEST (WynLabel, SetupStoresTheLookAndStatusColoursFrameIt)
{
    WynLabel label;
    EXPECT_EQ (label.frameMode, 0);
    EXPECT_TRUE (label.getText().isEmpty());
    label.setup ("OFF-LINE", "Arial", 14.0f, (int) 0xFFC8C8C8, 1, 36);
    EXPECT_EQ (label.getText(), "OFF-LINE");
    EXPECT_EQ (label.textColour, 0xFFC8C8C8u);
    EXPECT_EQ (label.justification, 36);
    EXPECT_EQ (label.labelFont().getTypefaceName(), kitFontFamily());
    EXPECT_TRUE (label.labelFont().isBold());
    EXPECT_EQ (label.labelFont().getHeight(), 14.0f);
    label.setSize (100, 24);

    // Transparent in frame mode 0; black with a grey 1-pixel frame in mode 2.
    auto image = paintedImage (label);
    EXPECT_EQ (image.getPixelAt (2, 2).getAlpha(), 0);
    label.setStatusColours();
    EXPECT_EQ (label.frameMode, 2);
    image = paintedImage (label);
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (0xFF9F9F9F));
    EXPECT_EQ (image.getPixelAt (99, 23), juce::Colour (0xFF9F9F9F));
    EXPECT_EQ (image.getPixelAt (2, 2), juce::Colours::black);
    // The frame's grey is itself brighter than 0.5, so the loops leave out the outermost pixels
    // and count only text.
    int textPixels = 0;
    for (int y = 1; y < 23; ++y)
        for (int x = 1; x < 99; ++x)
            textPixels += image.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;
    EXPECT_GT (textPixels, 20);

    // Watching starts after the painting above, so the one repaint counted comes from setText.
    RepaintWatch repaints (label);
    label.setText ("ON-LINE");
    EXPECT_EQ (label.getText(), "ON-LINE");
    EXPECT_EQ (repaints.areas.size(), 1u);
}
