/*
 * Keeps the page area under a control as an image; the control needs its final bounds before take,
 * since they choose the area copied.
 */
#include "BackgroundSnapshot.h"
#include "KitPaintCache.h"

void BackgroundSnapshot::take (juce::Component& control, const juce::Image& pageImage)
{
    if (control.getWidth() < 1 || control.getHeight() < 1 || ! pageImage.isValid())
        return;
    control.setOpaque (true);
    image = opaqueCopy (pageImage, control.getBounds());
    control.repaint();
}

void BackgroundSnapshot::draw (juce::Graphics& g) const
{
    if (image.isValid())
        g.drawImageAt (image, 0, 0);
}
