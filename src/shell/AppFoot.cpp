/*
 * Draws one line of status text and turns mouse presses, drags and releases into synchronous
 * change messages, whose listeners read dragCode and, for a drag, dragX and dragY.
 */
#include "AppFoot.h"
#include "kit/KitFont.h"

AppFoot::AppFoot (MidiCntrState& s) : state (s)
{
    notePlayer = std::make_unique<KeyPlayClass> (state);
    notePlayer->backgroundColour = juce::Colour (0x000A0A0A);
    notePlayer->textColour = juce::Colour (0xFFFFFFFF);
    notePlayer->setBounds (400, 0, 200, 20);
    addAndMakeVisible (*notePlayer);
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void AppFoot::paint (juce::Graphics& g)
{
    // With empty text nothing is drawn, so the repaint after clearing simply leaves the box
    // without its old line.
    if (statusText.isEmpty())
        return;
    g.setColour (juce::Colour (0xFFFFFFFF));
    g.setFont (kitFont (11.0f));
    g.drawText (statusText, textBox, juce::Justification::left, false);
}

void AppFoot::setStatusText (const juce::String& text)
{
    statusText = text;
    repaint (textBox);
}

void AppFoot::mouseDown (const juce::MouseEvent&)
{
    dragCode = pressedCode;
    sendSynchronousChangeMessage();
}

void AppFoot::mouseDrag (const juce::MouseEvent& e)
{
    // Relative to the footer, and stored before the message so that listeners read this drag's
    // position.
    dragX = e.x;
    dragY = e.y;
    dragCode = draggedCode;
    sendSynchronousChangeMessage();
}

void AppFoot::mouseUp (const juce::MouseEvent&)
{
    dragCode = releasedCode;
    sendSynchronousChangeMessage();
}
