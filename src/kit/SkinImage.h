#pragma once

#include <juce_graphics/juce_graphics.h>

/** A skin image from the program's embedded PNG data, through the framework's image cache,
    so that a second request for the same data costs nothing. */
inline juce::Image loadSkinImage (const char* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}
