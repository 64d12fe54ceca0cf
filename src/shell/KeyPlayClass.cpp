/*
 * Draws one line of status text that setStatus stores and timerCallback wipes when its single
 * timer run ends.
 */
#include "KeyPlayClass.h"
#include "kit/KitFont.h"

KeyPlayClass::KeyPlayClass (MidiCntrState& s) : state (s)
{
    setWantsKeyboardFocus (true);
    setSize (10, 10);
}

KeyPlayClass::~KeyPlayClass()
{
    stopTimer();
}

void KeyPlayClass::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (kitFont (12.0f));
    g.drawText (statusText, 0, 0, 400, 20, juce::Justification::centredLeft, true);
}

void KeyPlayClass::setStatus (const juce::String& text)
{
    statusText = text;
    repaint();
    // Starting a running timer begins its count again, so a newer text gets its full time.
    startTimer (750);
}

void KeyPlayClass::timerCallback()
{
    stopTimer();
    statusText.clear();
    repaint();
}
