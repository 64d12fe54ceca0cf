/*
 * Draws a captioned button with an optional lamp and reports its id to the listeners on the press,
 * not on the release. The placement is kept in `home`, which the moving methods change before they
 * set the bounds from it, and painting and the drop shadow measure by `home` too. A press leaves
 * toggleState alone; setToggleState changes it.
 */
#include "WynBut.h"

#include "KitBaseSkin.h"
#include "KitFont.h"
#include "SkinImage.h"
#include "VX9Resources.h"

WynBut::WynBut (const juce::String& caption, int id, bool noPressed, float height, int box)
    : text (caption), buttonId (id), fontHeight (height), boxHeight (box), noPressedLook (noPressed)
{
}

void WynBut::setHomeBounds (int x, int y, int width, int height)
{
    home = { x, y, width, height };
    setBounds (home);
}

void WynBut::setPosition (int x, int y)
{
    home.setPosition (x, y);
    setBounds (home);
}

void WynBut::moveBy (int dx, int dy)
{
    home.translate (dx, dy);
    setBounds (home);
}

void WynBut::moveToAlternatePosition()
{
    setPosition (alternateX, alternateY);
}

void WynBut::setToggleState (bool shouldBeToggled)
{
    // An owner may set the same state repeatedly without causing repaints.
    if (toggleState == shouldBeToggled)
        return;
    toggleState = shouldBeToggled;
    repaint();
}

void WynBut::setTextColour (juce::Colour colour)
{
    textColour = colour;
    repaint();
}

void WynBut::setShowsToggleLamp (bool shouldShow)
{
    // The strip is loaded the first time the lamp is shown and kept when it is hidden, so showing
    // it again needs no decoding.
    if (shouldShow && ! lampStrip.isValid())
        lampStrip = loadSkinImage (VX9Resources::ButtonLamp_png, VX9Resources::ButtonLamp_pngSize);
    lampShown = shouldShow;
    repaint();
}

juce::Rectangle<int> WynBut::lampArea (int width, int height)
{
    using namespace KitBaseSkin;
    // Placed from the right edge: the 2 pixels are the margin that boxArea leaves there, and the
    // inset is counted from the box's side.
    return { width - 2 - buttonLampInset - buttonLampSize, (height - buttonLampSize) / 2, buttonLampSize, buttonLampSize };
}

void WynBut::addListener (wynbutListener* listener)
{
    listeners.add (listener);
}

void WynBut::notifyButtonListeners()
{
    // A listener may close the page that owns this button, deleting it.
    juce::Component::SafePointer<WynBut> self (this);
    // Read once, so that each listener told of one press gets the same id. The callback uses
    // `this` only after callWhile has found `self` still set.
    const int id = buttonId;
    listeners.callWhile ([&self] { return self != nullptr; },
                         [this, id] (wynbutListener& l) { l.buttonClicked (this, id); });
}

juce::Rectangle<int> WynBut::boxArea (int width, int height, int box)
{
    // A 60 x 30 button with a box height of 16 gets the box (2, 7, 56, 16). The side margin leaves
    // room for the border, which is drawn half outside the box.
    return { 2, (height - box) / 2, width - 4, box };
}

juce::Rectangle<int> WynBut::captionArea (int width, int height, int box)
{
    return { 0, (height - box) / 2, width, box };
}

juce::Rectangle<float> WynBut::dropShadowArea (juce::Rectangle<int> homeArea, int box, int dx, int dy, float grow)
{
    // For a home of (10, 20, 60, 30), box height 16 and no shift or growth this is (12, 29, 58,
    // 17). The box itself covers (12, 27, 56, 16), so the shadow shows 2 pixels to its right and 3
    // below.
    return { (float) (homeArea.getX() + dx + 2),
             (float) (homeArea.getY() + dy + (homeArea.getHeight() - box) / 2 + 2),
             (float) homeArea.getWidth() + grow - 2.0f,
             (float) (box + 1) + grow };
}

// `home` is in the parent's coordinates, so `g` must be the parent's context, unlike in paint,
// where the button starts at 0. The shadow is no part of the button's own painting, hence the
// visibility test: a hidden button would otherwise leave its shadow behind.
void WynBut::drawDropShadow (juce::Graphics& g, int dx, int dy, float grow, float cornerSize)
{
    if (! isVisible())
        return;
    g.setColour (juce::Colour (dropShadowColour));
    g.fillRoundedRectangle (dropShadowArea (home, boxHeight, dx, dy, grow), cornerSize);
}

void WynBut::paint (juce::Graphics& g)
{
    const auto box = boxArea (home.getWidth(), home.getHeight(), boxHeight).toFloat();
    g.setColour (juce::Colour (boxColour));
    g.fillRoundedRectangle (box, 2.0f);

    // Only a toggled button changes its border colour when pressed; an untoggled one shows the
    // press by the overlay line alone.
    const auto border = toggleState ? (pressedState ? toggledPressedBorderColour : toggledBorderColour) : borderColour;
    g.setColour (juce::Colour (border));
    g.drawRoundedRectangle (box, 2.0f, 2.0f);

    if (pressedState)
    {
        g.setColour (juce::Colour (pressedOverlayColour));
        g.drawRoundedRectangle (box, 1.0f, 1.0f);
    }

    auto caption = captionArea (home.getWidth(), home.getHeight(), boxHeight);
    if (lampShown)
    {
        const auto lamp = lampArea (home.getWidth(), home.getHeight());
        const int size = KitBaseSkin::buttonLampSize;
        // The strip holds two square pictures side by side: the left one is for the untoggled
        // state, the right one, starting at x = size, for the toggled.
        g.drawImage (lampStrip, lamp.getX(), lamp.getY(), size, size, toggleState ? size : 0, 0, size, size);
        // Moves only the right edge, so the caption is centred in what the lamp leaves free.
        caption.setRight (lamp.getX() - 1);
    }

    if (text.isNotEmpty())
    {
        // A colour given to setTextColour replaces both standard colours, so the caption then
        // looks the same toggled or not.
        g.setColour (textColour.value_or (juce::Colour (toggleState ? toggledCaptionColour : captionColour)));
        g.setFont (kitFont (fontHeight));
        // A caption a little too wide for its box is squeezed rather than cut off.
        g.drawFittedText (text, caption, juce::Justification::centred, 1, 0.8f);
    }
}

void WynBut::mouseDown (const juce::MouseEvent&)
{
    if (! noPressedLook)
        pressedState = true;
    repaint();
    // Must stay the last statement: a listener may delete this button, after which no member can
    // be touched.
    notifyButtonListeners();
}

void WynBut::mouseUp (const juce::MouseEvent&)
{
    pressedState = false;
    repaint();
}
