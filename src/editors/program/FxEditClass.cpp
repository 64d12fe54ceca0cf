/*
 * Shows a dark page with a blank display and a CLOSE button over a rectangle chosen by the caller.
 * showAt records which chain was asked for and makes the page current; hidePage moves it to its
 * parking place. A press on CLOSE only posts an event, so the page stays up until hidePage is
 * called.
 */
#include "FxEditClass.h"
#include "kit/PageParking.h"
#include "kit/PageId.h"
#include "kit/PagePicture.h"
#include "link/MidiCntrState.h"

FxEditClass::FxEditClass (MidiCntrState& s) : state (s)
{
    PagePicture::keep (*this);
    setOpaque (true);
    display = std::make_unique<LCD_Comp> (LCD_Comp::smallStyle, 212, 103);
    addAndMakeVisible (*display);
    display->setContent (0, 0, 0, {}, {}, {}, {});
    display->setPositionAndScale (0, 0, 1.0f);
    display->lineThreeX = 140;

    // 11 high: "CLOSE" beside the lamp of a 60-pixel button has 34 pixels.
    auto* close = buttons.add (new WynBut ("CLOSE", 0, false, 11.0f, 20));
    addAndMakeVisible (close);
    // These bounds last until the first resize, which places the button through closeBounds.
    close->setHomeBounds (0, 0, 60, 20);
    close->setTextColour (juce::Colours::white);
    close->setShowsToggleLamp (true);
    close->setComponentID ("CLOSE");
    close->addListener (this);
}

FxEditClass::~FxEditClass() = default;

void FxEditClass::showAt (int ch, int slot, int x, int y, int width, int height, int chainNumber)
{
    channel = ch;
    slotType = slot;
    chain = chainNumber;
    keepInFront (*this);
    open = true;
    // Shown again for another chain, it keeps the page it came from as the previous one.
    if (state.currentPage != pageId)
        makePageCurrent (state, pageId);
    setVisible (true);
    setBounds (x, y, width, height);
}

void FxEditClass::hidePage()
{
    open = false;
    setVisible (false);
    // Parking shrinks the page to 50 x 50, which puts CLOSE at x -20 until showAt restores a real
    // size.
    setBounds (parkingPlace);
}

juce::Rectangle<int> FxEditClass::closeBounds (juce::Rectangle<int> p)
{
    // A panel of 1000 x 600 at the origin gives x 930, y 550, leaving 10 pixels to the right and
    // 14 below.
    return { p.getX() + p.getWidth() - 70, p.getY() + p.getHeight() - 50, 60, 36 };
}

void FxEditClass::buttonClicked (WynBut* source, int)
{
    if (juce::isPositiveAndBelow (closeIndex, buttons.size()) && source == buttons[closeIndex])
        postEvent (ControlEvents::make (rowActivated, 0, 0, 0, 0));
}

void FxEditClass::resized()
{
    panel = getLocalBounds();
    const auto b = closeBounds (panel);
    buttons[closeIndex]->setHomeBounds (b.getX(), b.getY(), b.getWidth(), b.getHeight());
}

void FxEditClass::paint (juce::Graphics& g)
{
    if (open)
        g.fillAll (juce::Colour (pageColour));
}
