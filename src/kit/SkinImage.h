#pragma once

#include <juce_graphics/juce_graphics.h>

/** A skin image from the program's embedded PNG data, through the framework's image cache,
    so that a second request for the same data costs nothing. */
inline juce::Image loadSkinImage (const char* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}

/** One cell of a sheet that the skin generator also writes cut ("<prefix>_<column>_<row>.png"),
    so that a control decodes only the piece it shows; null when there is no such cell. Decoded
    on each call, outside the image cache. */
juce::Image loadSkinCell (const char* prefix, int column, int row);
