#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A skin image from the embedded data, decoded through the framework's image cache, so a
    second holder or painter asking for the same picture gets the decoded one. */
inline juce::Image loadSkinImage (const char* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}
