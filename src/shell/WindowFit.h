#pragma once

#include <juce_graphics/juce_graphics.h>

/** Where the main window starts and how small it may be made, from the usable area of the
    display it starts on (in the window's own, logical pixels: a display's scaling is taken
    out, so 1920 x 1080 at 150 % is 1280 x 720). The hub's 1024 x 768 where the area holds
    it; on a smaller area the window fits the area, and so does its minimum, or the screen
    could never show the whole window. */
namespace WindowFit
{
    /** The window's bounds, whose size is also its minimum: at the area's top-left corner,
        the hub's size or the area's, whichever is smaller. An empty area (no display known)
        counts as one of the hub's size at the origin. */
    juce::Rectangle<int> forUsableArea (juce::Rectangle<int> usableArea);
}
