/*
 * Exercises a caption button that tells its listeners on the press, not on the release. The tests
 * follow a click from mouseDown through the listeners, including one that deletes the button, then
 * check how the toggle and pressed states alter the painting and when they cause a repaint. The
 * later ones compute the places of the box, the shadow and the lamp and sample painted pixels
 * there. Mouse handlers are called directly with made-up events, so no window is needed.
 */
#include "ControlProbes.h"
#include "SyntheticMouse.h"
#include "kit/WynBut.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Records each call it gets. Several of these can share one order list, to which each adds its
// tag, so the sequence between listeners can be read afterwards.
struct Clicks : wynbutListener
{
    std::vector<std::pair<WynBut*, int>> calls;
    std::vector<bool> pressedWhenCalled;
    // Not owned; while it is null the calls are recorded without an order.
    std::vector<int>* order = nullptr;
    int tag = 0;
    void buttonClicked (WynBut* source, int id) override
    {
        calls.push_back ({ source, id });
        // Taken during the call, because the release clears the state before a test could look at
        // it.
        pressedWhenCalled.push_back (source->isPressed());
        if (order != nullptr)
            order->push_back (tag);
    }
};

/** Counts the repaints the framework asks of a component. */
struct RepaintCounter : juce::CachedComponentImage
{
    // Points at the test's own counter, since the button owns this object and deletes it when it
    // is replaced.
    int* count;
    explicit RepaintCounter (int* c) : count (c) {}
    void paint (juce::Graphics&) override {}
    // Returning true lets JUCE carry the repaint on to the parent, as it would without the
    // counter.
    bool invalidateAll() override { ++*count; return true; }
    bool invalidate (const juce::Rectangle<int>&) override { ++*count; return true; }
    void releaseResources() override {}
};


// Walks the size of a only, so both images must have the same size; the callers paint one button
// twice at unchanged bounds.
bool samePixels (const juce::Image& a, const juce::Image& b)
{
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

// Compares each channel by itself and leaves alpha out, so a transparent pixel can count as near
// black. Places that must stay empty are checked by their alpha instead.
bool near (juce::Colour c, juce::uint32 argb, int tolerance = 2)
{
    const juce::Colour w (argb);
    return std::abs (c.getRed() - w.getRed()) <= tolerance && std::abs (c.getGreen() - w.getGreen()) <= tolerance
           && std::abs (c.getBlue() - w.getBlue()) <= tolerance;
}
} // namespace

TEST (WynBut, FiresOnMouseDownBeforeTheRelease)
{
    WynBut button ("INFO", 78, false, 12.0f, 20);
    button.setHomeBounds (0, 0, 80, 24);
    Clicks clicks;
    button.addListener (&clicks);
    button.mouseDown (syntheticMouseEventAtCentre (button));
    // An assertion that stops the test here, as the next lines read the first entry.
    ASSERT_EQ (clicks.calls.size(), 1u);
    EXPECT_EQ (clicks.calls[0], std::make_pair (&button, 78));
    // The button has to enter its pressed state before it calls the listeners.
    EXPECT_TRUE (clicks.pressedWhenCalled[0]);
    button.mouseUp (syntheticMouseEventAtCentre (button));
    EXPECT_EQ (clicks.calls.size(), 1u);
    EXPECT_FALSE (button.isPressed());
    // Drags, double-clicks and the wheel do nothing.
    button.mouseDrag (syntheticMouseEventAtCentre (button));
    button.mouseDoubleClick (syntheticMouseEventAtCentre (button));
    button.mouseWheelMove (syntheticMouseEventAtCentre (button), {});
    EXPECT_EQ (clicks.calls.size(), 1u);
}

TEST (WynBut, ListenersAreAddedOnceAndCalledLastAddedFirst)
{
    WynBut button ("X", 5, false, 12.0f, 20);
    std::vector<int> order;
    Clicks first, second;
    first.order = second.order = &order;
    first.tag = 1;
    second.tag = 2;
    button.addListener (&first);
    button.addListener (&second);
    // Adding it a second time neither doubles the call nor moves it to the end: moved, it would be
    // called first and the order would be 1, 2.
    button.addListener (&first);
    button.notifyButtonListeners();
    EXPECT_EQ (order, (std::vector<int> { 2, 1 }));
}

TEST (WynBut, AListenerMayDeleteTheButtonItWasCalledFrom)
{
    // A plain pointer, because the listener below deletes the button; an owner here would delete
    // it a second time.
    auto* button = new WynBut ("CLOSE", 1111, false, 12.0f, 20);
    struct Closer : wynbutListener
    {
        void buttonClicked (WynBut* source, int) override { delete source; }
    } closer;
    Clicks earlier;
    button->addListener (&earlier);
    // Added last, so called first. After the delete the button must not touch its own listener
    // list again, and the earlier listener is never reached.
    button->addListener (&closer);
    button->notifyButtonListeners();
    EXPECT_TRUE (earlier.calls.empty()); // the walk ended with the button
}

TEST (WynBut, WithoutPressedLookItStillFiresAndLooksTheSame)
{
    // Both toggle states are tried, since each paints in its own colours and a pressed look could
    // show in just one of them.
    for (bool toggled : { false, true })
    {
        WynBut button ("CLOSE", 1111, true, 12.0f, 20);
        button.setHomeBounds (0, 0, 90, 26);
        button.setToggleState (toggled);
        Clicks clicks;
        button.addListener (&clicks);
        const auto before = paintedImage (button);
        button.mouseDown (syntheticMouseEventAtCentre (button));
        EXPECT_EQ (clicks.calls.size(), 1u);
        // Asked while the button is still held: with the third constructor argument true, a press
        // does not even set the pressed state.
        EXPECT_FALSE (button.isPressed());
        EXPECT_TRUE (samePixels (before, paintedImage (button)));
    }
    // The ordinary button does change while held.
    WynBut ordinary ("CLOSE", 1111, false, 12.0f, 20);
    ordinary.setHomeBounds (0, 0, 90, 26);
    const auto before = paintedImage (ordinary);
    // Not released before painting, so the second image shows the held look.
    ordinary.mouseDown (syntheticMouseEventAtCentre (ordinary));
    EXPECT_FALSE (samePixels (before, paintedImage (ordinary)));
}

TEST (WynBut, TogglingToTheCurrentStateDoesNotRepaint)
{
    WynBut button ("ARP", 971, false, 12.0f, 20);
    button.setHomeBounds (0, 0, 80, 24);
    // JUCE ignores repaints of a component that is not visible, so the button is shown before
    // anything is counted.
    button.setVisible (true);
    int repaints = 0;
    button.setCachedComponentImage (new RepaintCounter (&repaints));
    // Installing the counter causes a repaint itself, which would otherwise be counted.
    repaints = 0;
    button.setToggleState (false);
    EXPECT_EQ (repaints, 0);
    button.setToggleState (true);
    EXPECT_EQ (repaints, 1);
    button.setToggleState (true);
    EXPECT_EQ (repaints, 1);
    button.setToggleState (false);
    EXPECT_EQ (repaints, 2);
    // A press repaints even without a pressed look.
    button.noPressedLook = true;
    button.mouseDown (syntheticMouseEventAtCentre (button));
    EXPECT_EQ (repaints, 3);
    // Takes the counter away while the number it writes to still exists: repaints is declared
    // after the button and goes out of scope first.
    button.setCachedComponentImage (nullptr);
}

TEST (WynBut, PaintsBoxBorderAndCaptionInTheColoursOfItsState)
{
    // The border is 0 in the pressed rows because it is not read there; the test blends the
    // expected colour itself.
    struct Look
    {
        const char* what;
        bool toggled, pressed;
        juce::uint32 border, caption;
    };
    const Look looks[] = { { "plain", false, false, 0xFF7E7E7E, 0xFFC8C8C8 },
                           { "toggled", true, false, 0xFF0063E8, 0xFF71ADFF },
                           { "pressed", false, true, 0, 0xFFC8C8C8 },
                           { "toggled and pressed", true, true, 0, 0xFF71ADFF } };
    for (const auto& look : looks)
    {
        SCOPED_TRACE (look.what);
        // Height 25 with box 20: the box starts at row (25 - 20) / 2 = 2.
        WynBut button ("WWWW", 0, false, 14.0f, 20);
        button.setHomeBounds (0, 0, 90, 25);
        button.setToggleState (look.toggled);
        if (look.pressed)
            button.mouseDown (syntheticMouseEventAtCentre (button));
        const auto image = paintedImage (button);
        // The 2-pixel border is centred on the box's edge at row 2, so it covers rows 1 and 2. Row
        // 1 is the outer half, where the box's fill cannot mix in; column 45 keeps clear of the
        // corners.
        const auto top = image.getPixelAt (45, 1);
        if (look.pressed)
        {
            // The 1-pixel overlay covers half of each row of the 2-pixel border.
            const auto border = juce::Colour (look.toggled ? 0xFF0096D7 : 0xFF7E7E7E).interpolatedWith (juce::Colour (0xFF363636), 0.5f);
            // For the untoggled button 0x7E and 0x36 meet halfway at 0x5A in each channel; the
            // wider tolerance of 3 absorbs rounding in the two blends. The toggled one starts from
            // another blue than the border it shows when not pressed.
            EXPECT_TRUE (near (top, border.getARGB(), 3)) << top.toDisplayString (true);
        }
        else
        {
            EXPECT_TRUE (near (top, look.border)) << top.toDisplayString (true);
        }
        EXPECT_EQ (image.getPixelAt (45, 0).getAlpha(), 0); // nothing above the box's border
        // Inside the border and left of the caption, so only the fill shows here.
        EXPECT_TRUE (near (image.getPixelAt (6, 12), 0xFF292929));
        // Counting pixels close to the colour avoids depending on the exact shape of the letters,
        // whose smoothed edges mix with the fill. The area scanned stays inside the border, so
        // that cannot add to the count.
        int captionPixels = 0;
        for (int y = 4; y < 21; ++y)
            for (int x = 6; x < 84; ++x)
                captionPixels += near (image.getPixelAt (x, y), look.caption, 12) ? 1 : 0;
        EXPECT_GT (captionPixels, 10);
    }
}

TEST (WynBut, AnEmptyCaptionDrawsTheBoxAndBorderOnly)
{
    WynBut button ({}, 0, false, 12.0f, 20);
    button.setHomeBounds (0, 0, 90, 26);
    const auto image = paintedImage (button);
    const auto box = WynBut::boxArea (90, 26, 20);
    // The box keeps 2 pixels free at each side, 90 - 4 = 86, and is centred vertically: (26 - 20)
    // / 2 = 3.
    EXPECT_EQ (box, juce::Rectangle<int> (2, 3, 86, 20));
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto c = image.getPixelAt (x, y);
            // Beyond 2 pixels inside the edge the fill must match exactly, and more than 1 pixel
            // outside nothing may be drawn. The 3-pixel band between holds the border and its
            // smoothed corners and is not checked here.
            if (box.reduced (2).contains (x, y))
            {
                ASSERT_TRUE (near (c, 0xFF292929, 0)) << x << "," << y;
            }
            else if (! box.expanded (1).contains (x, y))
            {
                ASSERT_EQ (c.getAlpha(), 0) << x << "," << y;
            }
        }
    EXPECT_TRUE (near (image.getPixelAt (45, box.getY()), 0xFF7E7E7E));
}

TEST (WynBut, PlacementKeepsTheHomeRectangle)
{
    WynBut button ("M", 0, false, 12.0f, 20);
    button.setHomeBounds (10, 20, 70, 24);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (10, 20, 70, 24));
    // A move replaces the home position too and keeps the size, so the moveBy that follows starts
    // from 100, 5 and ends at 97, 12.
    button.setPosition (100, 5);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (100, 5, 70, 24));
    button.moveBy (-3, 7);
    EXPECT_EQ (button.getHomeBounds(), juce::Rectangle<int> (97, 12, 70, 24));
    button.alternateX = -4000;
    button.alternateY = 50;
    // The alternate place becomes the new home; the button does not remember the earlier one for a
    // way back.
    button.moveToAlternatePosition();
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (-4000, 50, 70, 24));
    EXPECT_EQ (button.getHomeBounds(), button.getBounds());
}

TEST (WynBut, DropShadowHalvesTheSpareHeightInIntegers)
{
    // The shadow lies 2 pixels right of and below the box, plus dx and dy, and measures home width
    // - 2 + grow by box height + 1 + grow. In the third row x is 10 + 3 + 2 = 15, y is 20 + 3 - 1
    // + 2 = 24, and the size is 29 by 20. In the last row -1 / 2 is cut to 0, so y is 7 + 0 + 1 +
    // 2 = 10; rounding down would give 9.
    const struct
    {
        juce::Rectangle<int> home;
        int boxHeight, dx, dy;
        float grow;
        juce::Rectangle<float> shadow;
    } rows[] = {
        { { 0, 0, 80, 24 }, 20, 0, 0, 2.0f, { 2.0f, 4.0f, 80.0f, 23.0f } },
        { { 10, 20, 31, 25 }, 20, 0, 0, 2.0f, { 12.0f, 24.0f, 31.0f, 23.0f } },    // (25 - 20) / 2 = 2
        { { 10, 20, 31, 26 }, 19, 3, -1, 0.0f, { 15.0f, 24.0f, 29.0f, 20.0f } },   // (26 - 19) / 2 = 3
        { { -5, 7, 33, 19 }, 20, 1, 1, 1.5f, { -2.0f, 10.0f, 32.5f, 22.5f } },     // (19 - 20) / 2 = 0
    };
    for (const auto& r : rows)
        EXPECT_EQ (WynBut::dropShadowArea (r.home, r.boxHeight, r.dx, r.dy, r.grow), r.shadow) << r.home.toString();

    // Drawn only while visible, in 0x6C000000.
    WynBut button ("S", 0, false, 12.0f, 20);
    button.setHomeBounds (4, 4, 40, 24);
    juce::Image image (juce::Image::ARGB, 60, 40, true);
    {
        juce::Graphics g (image);
        button.drawDropShadow (g, 0, 0, 2.0f, 3.0f);
    }
    // A new JUCE component starts out invisible, so the first call must leave the image untouched.
    EXPECT_EQ (image.getPixelAt (20, 15).getAlpha(), 0);
    button.setVisible (true);
    {
        juce::Graphics g (image);
        button.drawDropShadow (g, 0, 0, 2.0f, 3.0f);
    }
    // The image was still transparent here, so the colour arrives unblended. Had the first call
    // drawn as well, the two layers would add up to a higher alpha.
    EXPECT_EQ (image.getPixelAt (20, 15).getARGB(), 0x6C000000u);
}

TEST (WynBut, TextColourAndLampAreOptionsThatLightWithTheToggle)
{
    WynBut plain ("PROGRAM", 301, true, 13.0f, 20);
    EXPECT_FALSE (plain.showsToggleLamp());

    const auto lamp = WynBut::lampArea (96, 44);
    const auto lampCentre = lamp.getCentre();
    // Paints a new tab for each state and checks its caption on the way, then returns the pixel at
    // the middle of the lamp for the comparison below.
    auto lampPixel = [&] (bool toggled) {
        WynBut tab ("PROGRAM", 301, true, 13.0f, 20);
        tab.setHomeBounds (0, 0, 96, 44);
        tab.setTextColour (juce::Colour (0xFFEEEEEE));
        tab.setShowsToggleLamp (true);
        tab.setToggleState (toggled);
        const auto image = paintedImage (tab);
        // The chosen caption colour in either state (the look's grey never gets this bright),
        // never the look's blue.
        int chosen = 0, blue = 0;
        // The scan ends where the lamp begins, since the lit lamp's blue could otherwise be taken
        // for the caption's.
        for (int y = 14; y < 30; ++y)
            for (int x = 6; x < lamp.getX(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                chosen += near (c, 0xFFEEEEEE, 6) ? 1 : 0;
                blue += near (c, 0xFF71ADFF, 12) ? 1 : 0;
            }
        EXPECT_GT (chosen, 10) << toggled;
        EXPECT_EQ (blue, 0) << toggled;
        return image.getPixelAt (lampCentre.x, lampCentre.y);
    };
    const auto unlit = lampPixel (false), lit = lampPixel (true);
    EXPECT_GT (lit.getBrightness(), unlit.getBrightness() + 0.3f);
    EXPECT_GT (lit.getBlue(), lit.getRed());

    // Without the lamp that place is the box's own fill.
    plain.setHomeBounds (0, 0, 96, 44);
    // Toggled on purpose: without the option even a button that is on must show no light there.
    plain.setToggleState (true);
    EXPECT_TRUE (near (paintedImage (plain).getPixelAt (lampCentre.x, lampCentre.y), 0xFF292929));
}
