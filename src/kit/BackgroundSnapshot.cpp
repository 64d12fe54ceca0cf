#include "BackgroundSnapshot.h"

void BackgroundSnapshot::take (juce::Component& control, const juce::Image& pageImage)
{
    if (control.getWidth() < 1 || control.getHeight() < 1 || ! pageImage.isValid())
        return;
    control.setOpaque (true);
    image = pageImage.getClippedImage (control.getBounds()).createCopy();
    control.repaint();
}

void BackgroundSnapshot::draw (juce::Graphics& g) const
{
    if (image.isValid())
        g.drawImageAt (image, 0, 0);
}
