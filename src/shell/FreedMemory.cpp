/*
 * Drops unused cached images first, so the heap trim can return their memory too.
 */
#include "FreedMemory.h"

#include <juce_graphics/juce_graphics.h>

#if defined(__GLIBC__)
 #include <malloc.h>
#endif

void giveFreedMemoryBack()
{
    juce::ImageCache::releaseUnusedImages();
#if defined(__GLIBC__)
    malloc_trim (0);
#endif
}
