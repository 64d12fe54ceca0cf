// Compiled on its own, outside the unity batches and the precompiled headers: it asks the
// framework for the X11 headers (no request elsewhere), whose macros (None, Bool, ...) stay here.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "WindowSizeHints.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>

void WindowSizeHints::tellMinimum (juce::ResizableWindow& window)
{
#if JUCE_LINUX || JUCE_BSD
    auto* peer = window.getPeer();
    auto* limits = window.getConstrainer();
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    if (peer == nullptr || limits == nullptr || windowSystem == nullptr || windowSystem->getDisplay() == nullptr)
        return;

    auto* display = windowSystem->getDisplay();
    auto* x11 = juce::X11Symbols::getInstance();
    const auto handle = (::Window) (juce::pointer_sized_uint) peer->getNativeHandle();
    // In the display's pixels, as the framework sizes the window.
    const auto scale = peer->getPlatformScaleFactor();
    const long minimumWidth = std::max (1, (int) (scale * limits->getMinimumWidth()));
    const long minimumHeight = std::max (1, (int) (scale * limits->getMinimumHeight()));

    // The property's 18 fields, of which the flags and the minimum are changed: the place and
    // size the framework asked for stay.
    constexpr int fieldCount = 18, flagsField = 0, minimumWidthField = 5, minimumHeightField = 6;
    long fields[fieldCount] {};
    juce::XWindowSystemUtilities::ScopedXLock lock;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, bytesAfter = 0;
    unsigned char* data = nullptr;
    if (x11->xGetWindowProperty (display, handle, XA_WM_NORMAL_HINTS, 0, fieldCount, False, XA_WM_SIZE_HINTS,
                                 &type, &format, &count, &bytesAfter, &data) == Success
        && data != nullptr)
    {
        if (type == XA_WM_SIZE_HINTS && format == 32)
            std::copy_n (reinterpret_cast<const long*> (data), std::min<unsigned long> (count, fieldCount), fields);
        x11->xFree (data);
    }
    if ((fields[flagsField] & PMinSize) != 0 && fields[minimumWidthField] == minimumWidth
        && fields[minimumHeightField] == minimumHeight)
        return;

    fields[flagsField] |= PMinSize;
    fields[minimumWidthField] = minimumWidth;
    fields[minimumHeightField] = minimumHeight;
    x11->xChangeProperty (display, handle, XA_WM_NORMAL_HINTS, XA_WM_SIZE_HINTS, 32, PropModeReplace,
                          reinterpret_cast<const unsigned char*> (fields), fieldCount);
    x11->xFlush (display);
#else
    juce::ignoreUnused (window);
#endif
}
