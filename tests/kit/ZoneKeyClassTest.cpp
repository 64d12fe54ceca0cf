/*
 * Checks the key strip's geometry, its shading and its dragging, for the 505 and 341 pixel
 * pictures. ScrollKeysSkin::keyX turns a key into an x position, shading() uses such positions to
 * mark what lies outside the range, and a drag turns pixels back into keys. Most range tests start
 * from wideStrip, and a whole gesture is sent with drag.
 */
#include "ControlProbes.h"
#include "KeyStripChecks.h"
#include "SyntheticMouse.h"
#include "kit/ScrollKeysSkin.h"
#include "kit/ZoneKeyClass.h"
#include "support/Artefacts.h"

#include <gtest/gtest.h>

namespace
{
// Sends press, one move and release, all at one height. The strip sees the full distance in a
// single move, so a broadcast count of 1 stands for the whole gesture.
void drag (ZoneKeyClass& strip, int fromX, int toX)
{
    strip.mouseDown (syntheticMouseEvent (strip, { (float) fromX, 10.0f }));
    strip.mouseDrag (syntheticMouseEvent (strip, { (float) toX, 10.0f }));
    strip.mouseUp (syntheticMouseEvent (strip, { (float) toX, 10.0f }));
}

std::unique_ptr<ZoneKeyClass> wideStrip (int low, int high)
{
    auto strip = std::make_unique<ZoneKeyClass> (505, 1);
    strip->setScaledBounds (1.0f, 0, 0, 505, 34);
    strip->setKeyRange (low, high);
    return strip;
}
} // namespace

// A position is the octave's start plus the key's offset within it. Octaves are 49 pixels apart in
// the wide picture and 35 in the narrow one: key 73 is octave 6, offset 1, so 6 * 49 + 5 = 299.
// Keys below 0 count as 0 and keys above 128 as 128, the end edge of key 127.
TEST (ZoneKeyClass, KeysStandAtTheirOctaveAndOffset)
{
    using ScrollKeysSkin::keyX;
    const struct
    {
        int width, key, x;
    } rows[] = {
        { 505, 0, 0 },   { 505, 1, 5 },   { 505, 11, 43 },  { 505, 12, 49 },  { 505, 60, 245 }, { 505, 73, 299 },
        { 505, 127, 519 }, { 505, 128, 523 }, { 505, -5, 0 }, { 505, 200, 523 },
        { 341, 0, 0 },   { 341, 7, 20 },  { 341, 60, 175 }, { 341, 117, 340 }, { 341, 118, 344 }, { 341, 128, 374 },
    };
    for (const auto& r : rows)
        EXPECT_EQ (keyX (r.width, r.key), r.x) << r.width << " key " << r.key;
}

// The clear part runs from the left edge of the low key up to, but not including, the left edge of
// the key after the high one. For 60 to 72 that is keyX of 60 and of 73, 245 and 299, so pixels
// 245 and 298 keep their colour while 244 and 299 are darkened.
TEST (ZoneKeyClass, ShadesTheKeysOutsideTheRange)
{
    auto strip = wideStrip (60, 72);
    const auto sh = strip->shading();
    EXPECT_EQ (sh.picture, juce::Rectangle<int> (0, 0, 505, 34));
    EXPECT_EQ (sh.left, 245);
    EXPECT_EQ (sh.right, 299);

    // The full range serves as the unshaded reference: its right edge, 523, lies beyond the 505
    // pixel picture.
    auto open = wideStrip (0, 127);
    const auto plain = paintedImage (*open), ranged = paintedImage (*strip);
    for (int y : { 5, 30 })
    {
        EXPECT_LT (ranged.getPixelAt (244, y).getBrightness(), plain.getPixelAt (244, y).getBrightness()) << y;
        EXPECT_EQ (ranged.getPixelAt (245, y), plain.getPixelAt (245, y)) << y;
        EXPECT_EQ (ranged.getPixelAt (298, y), plain.getPixelAt (298, y)) << y;
        EXPECT_LT (ranged.getPixelAt (299, y).getBrightness(), plain.getPixelAt (299, y).getBrightness()) << y;
    }

    // At a scale the picture and the shading scale with it, truncated.
    strip->setScaledBounds (1.5f, 10, 20, 505, 34);
    // The position is taken as given and only the size is scaled: 505 * 1.5 = 757.5 becomes 757.
    // The shading edges follow the same rule, 367.5 becoming 367 and 448.5 becoming 448.
    EXPECT_EQ (strip->getBounds(), juce::Rectangle<int> (10, 20, 757, 51));
    EXPECT_EQ (strip->shading().picture, juce::Rectangle<int> (0, 0, 757, 51));
    EXPECT_EQ (strip->shading().left, 367);
    EXPECT_EQ (strip->shading().right, 448);
}

// The distance is divided by the pixels per key and the shift is then limited so that both ends
// stay within 0 to 127, which keeps the width of the range. Dragging 60 to 72 by 1100 pixels asks
// for some 276 keys but stops at 115 to 127. A broadcast means that the pointer moved at least one
// key, not that the range changed.
TEST (ZoneKeyClass, ADragShiftsTheWholeRangeWithinTheKeys)
{
    const struct
    {
        int low, high, fromX, toX, newLow, newHigh, broadcasts;
    } rows[] = {
        { 60, 72, 300, 296, 59, 71, 1 },  // 4 pixels left: one key (505 / 127 pixels a key)
        { 60, 72, 300, 304, 61, 73, 1 },
        { 60, 72, 300, 302, 60, 72, 0 },  // under a key: nothing
        { 60, 72, 300, -400, 0, 12, 1 },
        { 60, 72, 300, 1400, 115, 127, 1 },
        { 0, 127, 300, 200, 0, 127, 1 },   // cannot shift, but the owner is told
        { 5, 5, 100, 80, 0, 0, 1 },
    };
    for (const auto& r : rows)
    {
        auto strip = wideStrip (r.low, r.high);
        ChangeCounter changes (*strip);
        drag (*strip, r.fromX, r.toX);
        EXPECT_EQ (strip->getLowKey(), r.newLow) << r.low << "-" << r.high << " to " << r.toX;
        EXPECT_EQ (strip->getHighKey(), r.newHigh) << r.low << "-" << r.high << " to " << r.toX;
        EXPECT_EQ (changes.count(), r.broadcasts) << r.low << "-" << r.high << " to " << r.toX;
    }
}

TEST (ZoneKeyClass, KeysAreClampedAndAClickOnlyStripOnlyBroadcasts)
{
    auto strip = wideStrip (-5, 200);
    EXPECT_EQ (strip->getLowKey(), 0);
    EXPECT_EQ (strip->getHighKey(), 127);
    strip->setSingleKey (200);
    EXPECT_EQ (strip->getLowKey(), 127);
    EXPECT_EQ (strip->getHighKey(), 127);
    strip->setSingleKey (-1);
    EXPECT_EQ (strip->getHighKey(), 0);
    // The picture itself is not examined; the call runs the painting with a range of one key at
    // the very bottom.
    paintedImage (*strip);

    strip->setKeyRange (10, 20);
    strip->clickOnly = true;
    ChangeCounter changes (*strip);
    // Without clickOnly these 200 pixels would shift the range down by about 50 keys, to 0 to 10.
    // Here the range stays put and the owner gets one message.
    drag (*strip, 300, 100);
    EXPECT_EQ (changes.count(), 1);
    EXPECT_EQ (strip->getLowKey(), 10);
    EXPECT_FALSE (strip->isDragging());
}

TEST (ZoneKeyClass, TheNarrowStripUsesItsOwnPicture)
{
    ZoneKeyClass strip (341, 2);
    strip.setScaledBounds (1.0f, 0, 0, 341, 14);
    strip.setKeyRange (60, 71);
    EXPECT_EQ (strip.shading().picture, juce::Rectangle<int> (0, 0, 341, 14));
    EXPECT_EQ (strip.shading().left, 175);
    EXPECT_EQ (strip.shading().right, 210);
    // 341 / 127 pixels a key: 6 pixels right is two keys.
    drag (strip, 100, 106);
    EXPECT_EQ (strip.getLowKey(), 62);
    EXPECT_EQ (strip.getHighKey(), 73);
}

// The zone overview's strip is painted one picture pixel for one screen pixel, and its keys
// read as keys at that size: each black key dark over the edge it stands on, each white key
// light between.
TEST (ZoneKeyClass, TheNarrowStripShowsItsKeysAtTheSizeItIsShown)
{
    using namespace ScrollKeysSkin;
    ZoneKeyClass strip (narrowKeysWidth, 2);
    strip.setScaledBounds (1.0f, 0, 0, narrowKeysWidth, narrowKeysHeight);
    EXPECT_EQ (strip.shading().picture, juce::Rectangle<int> (0, 0, narrowKeysWidth, narrowKeysHeight)) << "drawn unscaled";
    const auto picture = strip.createComponentSnapshot (strip.getLocalBounds(), true, 1.0f);
    // The saved copy is enlarged three times for viewing; the check below reads the unscaled
    // snapshot.
    saveArtefactPicture (picture.rescaled (narrowKeysWidth * 3, narrowKeysHeight * 3, juce::Graphics::lowResamplingQuality), "zone-keys-341-x3.png");
    const auto faults = keyStripFaults (picture, 5, 12, [] (int key) { return keyX (narrowKeysWidth, key); });
    EXPECT_TRUE (faults.isEmpty()) << faults.joinIntoString ("\n");
}
