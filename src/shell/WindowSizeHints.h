#pragma once

namespace juce
{
class ResizableWindow;
}

/** Tells the window system the smallest size a window may take, from the window's own
    resize limits, so that a window manager's resize (its frame, a tiling layout, another
    program asking) stops there as the window's own border does. The framework tells it
    only for a window with a system title bar; on X11 its every move or resize of a window
    also replaces the window's size hints with ones that name no minimum, so this is called
    again after each. A window on Windows without a system title bar has no system frame
    to resize it by: only the framework's border, which keeps to the same limits. */
namespace WindowSizeHints
{
void tellMinimum (juce::ResizableWindow& window);
} // namespace WindowSizeHints
