/*
 * Turns a press on a favourites slot into one or two synchronous change messages. A press comes
 * through the button's own mouseDown or as a change message from the passive face, and both ways
 * end in startBlinking; releases meet in stopBlinking in the same manner. The timer reports the
 * long hold unless a release stops it first. Listeners read `resultCode` during the callback, as
 * the next report overwrites it.
 */
#include "FavBut.h"

#include "LcdSkin.h"

FavBut::FavBut()
    : face (std::make_unique<LCD_Comp> (0, LcdSkin::faceWidth, LcdSkin::faceHeight))
{
    addAndMakeVisible (*face);
    face->passive = true;
    face->setPositionAndScale (1, 1, 1.0f);
    face->addChangeListener (this);
    setSize (buttonWidth, buttonHeight);
}

FavBut::~FavBut()
{
    stopTimer();
    face->removeChangeListener (this);
}

void FavBut::setScale (float newScale)
{
    homeX = 0;
    homeY = 0;
    // At scale 0.5 the size becomes 107 x 52, the half pixel of 52.5 being cut off.
    setBounds (0, 0, (int) (buttonWidth * newScale), (int) (buttonHeight * newScale));
    scale = newScale;
    repaint();
}

void FavBut::setVerticalOffset (int dy)
{
    // Measured from the home position, so offsets don't add up: 10 and then 20 leaves the button
    // at homeY + 20.
    setBounds (homeX, homeY + dy, (int) (buttonWidth * scale), (int) (buttonHeight * scale));
}

void FavBut::restoreHomePosition()
{
    homeX = baseX;
    homeY = baseY;
    setBounds (baseX, baseY, buttonWidth, buttonHeight);
}

void FavBut::setSlot (int number, int category, const juce::String& name, const juce::String& line2, int faceStyle,
                      const juce::String& line4)
{
    // Only the face is hidden: an empty slot keeps its black area and outline and still reports
    // presses through mouseDown.
    if (number < 1)
        face->setVisible (false);
    else if (! face->isVisible())
        face->setVisible (true);
    face->setSheetStyle (faceStyle);
    face->setContent (number, category, 0, name, line2, {}, line4);
}

void FavBut::setHighlight (bool on)
{
    if (highlighted == on)
        return;
    highlighted = on;
    repaint();
}

void FavBut::startBlinking()
{
    // Timer and flag are set before the message goes out, so a listener that calls stopBlinking
    // from its callback does cancel the hold.
    holdTimerRunning = true;
    startTimer (holdMilliseconds);
    resultCode = pressed;
    sendSynchronousChangeMessage();
}

void FavBut::stopBlinking()
{
    holdTimerRunning = false;
    stopTimer();
    repaint();
}

void FavBut::timerCallback()
{
    // One tick per press: the timer stops here, and a release has already stopped it.
    if (! holdTimerRunning)
        return;
    // Cleared before the message, so a listener may start a new hold from its callback without
    // losing it here.
    stopTimer();
    holdTimerRunning = false;
    resultCode = held;
    sendSynchronousChangeMessage();
}

void FavBut::paint (juce::Graphics& g)
{
    // The button's own area, also where a painter has not clipped to it.
    g.setColour (juce::Colour (0xFF000000));
    g.fillRect (getLocalBounds());
    g.setColour (juce::Colour (outlineColour));
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, buttonWidth * scale, buttonHeight * scale), 1.0f);
}

void FavBut::paintOverChildren (juce::Graphics& g)
{
    // Over the face, which covers all but the outline.
    if (! highlighted)
        return;
    g.setColour (juce::Colour (highlightColour));
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, buttonWidth * scale, buttonHeight * scale), highlightThickness);
}

void FavBut::mouseDown (const juce::MouseEvent&)
{
    startBlinking();
}

void FavBut::mouseUp (const juce::MouseEvent&)
{
    stopBlinking();
}

void FavBut::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != face.get())
        return;
    if (face->resultCode == LCD_Comp::passivePressed)
        startBlinking();
    else if (face->resultCode == LCD_Comp::released)
        stopBlinking();
}
