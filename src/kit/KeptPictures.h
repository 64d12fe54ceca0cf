#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A part of a page that keeps pictures it can make again from the skin and its own state
    (a composed face, a copy of the page behind it, a decoded sheet). A page that hides is
    asked to let them go, so that a hidden page holds no pixels; the next paint makes them
    again. Message thread only. */
class KeepsPictures
{
public:
    virtual ~KeepsPictures() = default;
    virtual void releasePictures() = 0;
};

/** Lets `page` and every component in it let go of what it keeps: the pictures of each
    KeepsPictures among them, and each one's cached component image. Parents go before their
    children, so that a parent that hands its children their backgrounds knows to hand them
    again. */
void releasePicturesWithin (juce::Component& page);
