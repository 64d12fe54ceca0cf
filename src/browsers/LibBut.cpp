/*
 * Draws a captioned button from two pictures, a body and an end cap, and tells its listeners as
 * soon as the mouse goes down. Code that calls notifyListeners takes the same path as a click.
 */
#include "LibBut.h"
#include "kit/KitPaintCache.h"

#include "LibButSkin.h"
#include "kit/KitFont.h"
#include "kit/SkinImage.h"

#include <VX9Resources.h>

LibBut::LibBut (const juce::String& text, int id, float size)
    : caption (text), buttonId (id), fontSize (size),
      body (loadSkinImage (VX9Resources::LibButBody_png, VX9Resources::LibButBody_pngSize)),
      cap (loadSkinImage (VX9Resources::LibButCap_png, VX9Resources::LibButCap_pngSize))
{
    // Only a starting size; place() gives the button its 100 x 34.
    setSize (60, 40);
}

void LibBut::addListener (LibButListener* listener)
{
    listeners.add (listener);
}

void LibBut::place (int x, int y)
{
    setBounds (x, y, placedWidth, placedHeight);
    repaint();
}

void LibBut::notifyListeners()
{
    // A listener may delete the page that owns this button.
    juce::Component::SafePointer<LibBut> self (this);
    // The id is copied first, and the check before each call ends the round once the button is
    // gone, so no later listener gets a dangling pointer.
    const int id = buttonId;
    listeners.callWhile ([&self] { return self != nullptr; },
                         [this, id] (LibButListener& l) { l.libButtonClicked (this, id); });
}

juce::Rectangle<int> LibBut::bodyArea (int width, int height)
{
    // Centred vertically: a height of 34 gives y = 5. The width stays 100 whatever the button's
    // width.
    return { 0, (height - 24) / 2, 100, 24 };
}

juce::Rectangle<int> LibBut::capArea (int width, int height)
{
    return { width - 5, (height - 24) / 2, 5, 24 };
}

void LibBut::paint (juce::Graphics& g)
{
    const auto b = bodyArea (getWidth(), getHeight());
    kitScaledPieces().drawScaled (g, body, { 0, 0, LibButSkin::bodyWidth, LibButSkin::bodyHeight }, b);
    // Drawn after the body, because at a width of 100 the cap covers its last 5 pixels, from x =
    // 95.
    kitScaledPieces().drawScaled (g, cap, { 0, 0, LibButSkin::capWidth, LibButSkin::capHeight }, capArea (getWidth(), getHeight()));
    if (caption.isNotEmpty())
    {
        g.setFont (kitFont (fontSize));
        g.setColour (juce::Colour (captionColour));
        g.drawText (caption, getLocalBounds(), juce::Justification::centred, false);
    }
}

void LibBut::mouseDown (const juce::MouseEvent&)
{
    notifyListeners();
}
