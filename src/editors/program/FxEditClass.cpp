#include "FxEditClass.h"
#include "shell/PageParking.h"
#include "shell/PageId.h"
#include "shell/PageButtons.h"
#include "link/MidiCntrState.h"

FxEditClass::FxEditClass (MidiCntrState& s) : state (s)
{
    setOpaque (true);
    display = std::make_unique<LCD_Comp> (-1, 212, 103);
    display->setContent (0, 0, 0, {}, {}, {}, {});
    display->setPositionAndScale (0, 0, 1.0f);
    display->lineThreeX = 140;
    addAndMakeVisible (*display);
    closeButton = &addCommandButton (*this, buttons, *this, "CLOSE", 0, { 0, 0, 60, 20 });
}

void FxEditClass::showAt (int slot, int ch, int chain, int x, int y, int width, int height)
{
    slotType = slot;
    channel = ch;
    chainNumber = chain;
    keepInFront (*this);
    makePageCurrent (state, 1171);
    open = true;
    setVisible (true);
    setBounds (x, y, width, height);
}

void FxEditClass::hidePage()
{
    open = false;
    setVisible (false);
    setBounds (-3200, -3000, 50, 50);
}

void FxEditClass::buttonClicked (WynBut* source, int)
{
    if (source == closeButton)
        postEvent (ControlEvents::make (13, 0, 0, 0, 0));
}

void FxEditClass::resized()
{
    // The frame's own bounds keep CLOSE inside it, 70 from the right and 50 from the bottom.
    closeButton->setHomeBounds (getWidth() - 70, getHeight() - 50, 60, 36);
}

void FxEditClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF161616));
    state.frameLook.drawDarkFramedPanel (g, 0, 0, getWidth(), getHeight());
    drawButtonShadows (g, buttons);
}
