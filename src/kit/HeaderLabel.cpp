/*
 * Draws a label in two steps: headerLabelGeometry works out every rectangle from position and
 * width alone, and drawHeaderLabel paints them in order, caps and bar first, then the outline,
 * with the text on top.
 */
#include "HeaderLabel.h"

#include "KitFont.h"
#include "SkinImage.h"
#include "VX9Resources.h"

HeaderLabelGeometry headerLabelGeometry (int x, int y, int width)
{
    HeaderLabelGeometry geometry;
    // For x 10 and width 100 the caps cover 10 to 22 and 98 to 110, and the bar the 76 pixels
    // between. Up to a width of 24 the bar is empty.
    geometry.leftCap = { x, y, 12, 26 };
    geometry.rightCap = { x + width - 12, y, 12, 26 };
    geometry.bar = { x + 12, y, juce::jmax (0, width - 24), 14 };
    geometry.outline = { (float) x, (float) y, (float) width, 210.0f };
    geometry.textArea = { x, y, width, 14 };
    return geometry;
}

void drawHeaderLabel (juce::Graphics& g, int x, int y, int width, const juce::String& text)
{
    const auto geometry = headerLabelGeometry (x, y, width);
    const auto leftCap = loadSkinImage (VX9Resources::HeaderCapLeft_png, VX9Resources::HeaderCapLeft_pngSize);
    const auto rightCap = loadSkinImage (VX9Resources::HeaderCapRight_png, VX9Resources::HeaderCapRight_pngSize);
    g.drawImageAt (leftCap, geometry.leftCap.getX(), geometry.leftCap.getY());
    g.drawImageAt (rightCap, geometry.rightCap.getX(), geometry.rightCap.getY());
    g.setColour (juce::Colour (HeaderLabelLook::barColour));
    if (! geometry.bar.isEmpty())
        g.fillRect (geometry.bar);
    g.setColour (juce::Colour (HeaderLabelLook::outlineColour));
    g.drawRoundedRectangle (geometry.outline, HeaderLabelLook::outlineCorner, HeaderLabelLook::outlineThickness);
    g.setColour (juce::Colours::black);
    g.setFont (kitFont (12.0f));
    // The final argument lets text that is too wide end in an ellipsis.
    g.drawText (text, geometry.textArea, juce::Justification::centred, true);
}
