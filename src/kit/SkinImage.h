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

/** An 8-bit RGB or RGBA PNG of at most 8192 x 8192 pixels whose every pixel is opaque,
    decoded row by row straight into an RGB image: the framework's decoder would hold the
    whole picture twice more as ARGB on the way. Empty for any other data (another kind of
    PNG, an interlaced one, one with a pixel that is not opaque, damaged or cut data), which
    the caller decodes as before. Safe on any thread. */
juce::Image decodeOpaqueImage (const void* data, size_t size);

/** The same decoding into plain bytes: the RGB rows of such a PNG of exactly width x height,
    in the framework's byte order, `lineStride` bytes apart from `pixels` on. False, with the
    bytes undefined, for any other data or size. Safe on any thread. */
bool decodeOpaquePixels (const void* data, size_t size, int width, int height, juce::uint8* pixels, size_t lineStride);
