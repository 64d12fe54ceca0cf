/*
 * Draws a text, on a framed background once setStatusColours has switched that on, and sends a
 * change message when pressed inside its edges.
 */
#include "WynLabel.h"

#include "KitFont.h"

WynLabel::WynLabel() = default;

void WynLabel::setup (const juce::String& newText, const juce::String& newFontName, float newFontHeight, int newTextColour,
                      int newStyleFlags, int newJustification)
{
    // Nothing here asks for a repaint, unlike setText, so a label already on screen needs one from
    // the caller.
    text = newText;
    fontName = newFontName;
    fontHeight = newFontHeight;
    textColour = (juce::uint32) newTextColour;
    styleFlags = newStyleFlags;
    justification = newJustification;
}

void WynLabel::setStatusColours()
{
    backgroundColour = 0xFF000000;
    frameColour = 0xFF9F9F9F;
    frameMode = statusFrame;
}

void WynLabel::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

juce::Font WynLabel::labelFont() const
{
    // No name, or Arial in any letter case, leads to the kit's font; other names go to JUCE as
    // they are.
    if (fontName.isEmpty() || fontName.equalsIgnoreCase ("Arial"))
        return kitFont (fontHeight, styleFlags);
    return juce::Font (fontName, fontHeight, styleFlags);
}

bool WynLabel::isStrictlyInside (int x, int y, int width, int height)
{
    // The edges do not count: at width 100, x must be 1 to 99.
    return x > 0 && x < width && y > 0 && y < height;
}

void WynLabel::paint (juce::Graphics& g)
{
    if (frameMode == statusFrame)
    {
        g.fillAll (juce::Colour (backgroundColour));
        g.setColour (juce::Colour (frameColour));
        g.drawRect (getLocalBounds(), 1);
    }
    g.setColour (juce::Colour (textColour));
    g.setFont (labelFont());
    g.drawText (text, getLocalBounds(), juce::Justification (justification), false);
}

void WynLabel::mouseDown (const juce::MouseEvent& e)
{
    if (isStrictlyInside (e.x, e.y, getWidth(), getHeight()))
        sendChangeMessage();
}
