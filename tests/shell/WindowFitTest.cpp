/*
 * Checks the window bounds computed from a display's usable area: width and height are each capped
 * at 1024 x 768, cut to the area where it is smaller, and placed at the area's top-left corner.
 */
#include "shell/WindowFit.h"

#include <gtest/gtest.h>

TEST (WindowFit, TheWindowAndItsMinimumStayInsideTheUsableArea)
{
    // Areas in logical pixels, as the framework reports a display's.
    struct Case
    {
        const char* display;
        juce::Rectangle<int> area, bounds;
    };
    // Each direction is cut by itself: an area of 1280 x 693 gives a width of 1024 and a height of
    // 693. An empty area, as with no display, gives the full size and not an empty window.
    const Case cases[] = {
        { "1024 x 768", { 0, 0, 1024, 768 }, { 0, 0, 1024, 768 } },
        { "1920 x 1200", { 0, 0, 1920, 1200 }, { 0, 0, 1024, 768 } },
        { "1280 x 1024 with a taskbar", { 0, 0, 1280, 984 }, { 0, 0, 1024, 768 } },
        { "1920 x 1080 at 150 %", { 0, 0, 1280, 720 }, { 0, 0, 1024, 720 } },
        { "1920 x 1080 at 150 % with a 40 pixel taskbar", { 0, 0, 1280, 693 }, { 0, 0, 1024, 693 } },
        { "1366 x 768 with a top panel", { 0, 27, 1366, 741 }, { 0, 27, 1024, 741 } },
        { "800 x 600", { 0, 0, 800, 600 }, { 0, 0, 800, 600 } },
        { "none", {}, { 0, 0, 1024, 768 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.display);
        EXPECT_EQ (WindowFit::forUsableArea (c.area), c.bounds);
    }
}
