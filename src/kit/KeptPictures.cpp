/*
 * Frees kept pictures and cached component images through a whole component tree, parents before
 * children, hidden ones included.
 */
#include "KeptPictures.h"

void releasePicturesWithin (juce::Component& page)
{
    if (auto* keeper = dynamic_cast<KeepsPictures*> (&page))
        keeper->releasePictures();
    if (auto* cached = page.getCachedComponentImage())
        cached->releaseResources();
    for (auto* child : page.getChildren())
        releasePicturesWithin (*child);
}
