/*
 * Lays out and runs a modal-style question box: a message line in the middle, two buttons below
 * it, and a walk over the listeners for each outcome. A button click, Escape or Return, and a
 * timer tick are the inputs; clicks and ticks meet in report(), which hands the current code to
 * the listeners. Layout comes from static functions of the size alone, so resized() and outside
 * callers get the same rectangles. A listener may delete the box during a report, so nothing of
 * the box is used after one.
 */
#include "Message_Box.h"

namespace
{
constexpr int lineHeight = 30;
constexpr int buttonWidth = 80, buttonHeight = 30;
constexpr int buttonRowWidth = 180, okButtonOffset = 100, buttonRowBelowLine = 46;

// The left button's place. A 400 by 200 box has its message line at 85, so the row starts at x =
// 110, y = 131; OK then lies at x = 210, leaving a gap of 20.
juce::Rectangle<int> buttonRow (int width, int height)
{
    return { (width - buttonRowWidth) / 2, Message_Box::textYFor (height) + buttonRowBelowLine, buttonWidth, buttonHeight };
}
} // namespace

Message_Box::Message_Box (const juce::String& text, int boxCode, int x, int y, int width, int height)
    : code (boxCode), textY (textYFor (height)), message (text),
      okButton (std::make_unique<WynBut> ("OK", 0, false, 12.0f, 20)),
      cancelButton (std::make_unique<WynBut> ("CANCEL", 0, false, 12.0f, 20))
{
    setWantsKeyboardFocus (true);
    for (auto* button : { okButton.get(), cancelButton.get() })
    {
        button->addListener (this);
        addAndMakeVisible (*button);
    }
    // Comes after the buttons exist, because a change of size calls resized(), which dereferences
    // both.
    setBounds (x, y, width, height);
}

void Message_Box::resized()
{
    // Over the whole of what it asks about, at every size of it.
    const int width = getWidth(), height = getHeight();
    textY = textYFor (height);
    for (auto [button, area] : { std::pair { okButton.get(), okButtonArea (width, height) },
                                 std::pair { cancelButton.get(), cancelButtonArea (width, height) } })
        button->setHomeBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
}

void Message_Box::addListener (MSGBListener* listener)
{
    if (listener == nullptr)
        return;
    const juce::ScopedLock sl (listenerLock);
    listeners.addIfNotAlreadyThere (listener);
}

void Message_Box::removeListener (MSGBListener* listener)
{
    const juce::ScopedLock sl (listenerLock);
    listeners.removeFirstMatchingValue (listener);
}

void Message_Box::setMessage (const juce::String& newMessage)
{
    message = newMessage;
    repaint (0, textY, getWidth(), lineHeight);
}

int Message_Box::textYFor (int height)
{
    return (height - lineHeight) / 2;
}

juce::Rectangle<int> Message_Box::cancelButtonArea (int width, int height)
{
    return buttonRow (width, height);
}

juce::Rectangle<int> Message_Box::okButtonArea (int width, int height)
{
    return buttonRow (width, height).translated (okButtonOffset, 0);
}

template <typename Report>
void Message_Box::report (Report&& call)
{
    // The lock is held only to copy and to look up, not during a call, so other threads can add or
    // remove listeners while one is running.
    juce::Array<MSGBListener*> copy;
    {
        const juce::ScopedLock sl (listenerLock);
        copy = listeners;
    }
    juce::Component::SafePointer<Message_Box> self (this);
    for (int i = copy.size(); --i >= 0;)
    {
        {
            const juce::ScopedLock sl (listenerLock);
            if (! listeners.contains (copy.getUnchecked (i)))
                continue;
        }
        call (*copy.getUnchecked (i));
        if (self == nullptr)
            return;
    }
}

void Message_Box::buttonClicked (WynBut* source, int)
{
    // Read once before the walk: a listener that calls setCode() does not change the code the
    // remaining listeners receive.
    const int boxCode = code;
    if (source == okButton.get())
        report ([this, boxCode] (MSGBListener& l) { l.okPressed (this, boxCode); });
    else if (source == cancelButton.get())
        report ([this, boxCode] (MSGBListener& l) { l.cancelPressed (this, boxCode); });
}

void Message_Box::timerCallback()
{
    if (! isTimerRunning())
        return;
    stopTimer();
    const int boxCode = code;
    report ([this, boxCode] (MSGBListener& l) { l.timerExpired (this, boxCode); });
}

void Message_Box::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    g.setColour (juce::Colours::white);
    // The framework's own typeface, not the kit's.
    g.setFont (juce::Font (messageHeight, juce::Font::plain));
    g.drawText (message, 0, textY, getWidth(), lineHeight, juce::Justification::centred, true);
}

void Message_Box::mouseDown (const juce::MouseEvent&)
{
    grabKeyboardFocus();
}

bool Message_Box::keyPressed (const juce::KeyPress& key)
{
    // Any key other than Escape picks OK here; the next test turns away everything but Escape and
    // Return.
    auto& button = *(key.isKeyCode (juce::KeyPress::escapeKey) ? cancelButton : okButton);
    if ((! key.isKeyCode (juce::KeyPress::escapeKey) && ! key.isKeyCode (juce::KeyPress::returnKey)) || ! button.isVisible())
        return false;
    button.notifyButtonListeners();
    return true;
}
