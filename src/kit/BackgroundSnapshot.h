#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A copy of the part of a page image under a control, which the control draws first in
    every paint, so that it can be opaque over a page that it does not repaint. */
class BackgroundSnapshot
{
public:
    /** When `control` is at least 1 x 1, makes it opaque and copies the page image under
        its bounds. */
    void take (juce::Component& control, const juce::Image& pageImage);
    /** Draws the copy at (0, 0), when there is one. */
    void draw (juce::Graphics& g) const;
    bool isTaken() const { return image.isValid(); }
    /** Whether the copy is opaque through and through, so that whatever is drawn over it
        makes an opaque picture. */
    bool isOpaque() const { return image.isValid() && image.getFormat() == juce::Image::RGB; }
    /** Lets the copy go, until the next take. */
    void release() { image = {}; }

private:
    juce::Image image;
};
