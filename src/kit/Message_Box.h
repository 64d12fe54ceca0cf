#pragma once

#include "MSGBListener.h"
#include "WynBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** A question box with a message line and "CANCEL" and "OK" buttons. It reports the
    pressed button, and the first tick of a timer that its owner starts, to its listeners
    with its code; it never closes or deletes itself (a listener does). */
class Message_Box : public juce::Component, private wynbutListener, public juce::Timer
{
public:
    Message_Box (const juce::String& message, int code, int x, int y, int width, int height);

    /** Add-if-absent, under the box's lock. */
    void addListener (MSGBListener* listener);
    void removeListener (MSGBListener* listener);

    /** Stores the message and repaints its line. */
    void setMessage (const juce::String& newMessage);
    const juce::String& getMessage() const { return message; }
    int getCode() const { return code; }
    /** The code handed back from now on: an owner may carry one box through several steps. */
    void setCode (int newCode) { code = newCode; }
    /** The top of the message line: (height - 30) / 2. */
    int getTextY() const { return textY; }

    WynBut& getOkButton() { return *okButton; }
    WynBut& getCancelButton() { return *cancelButton; }

    // Geometry ---------------------------------------------------------------------------
    static int textYFor (int height);
    static juce::Rectangle<int> cancelButtonArea (int width, int height);
    static juce::Rectangle<int> okButtonArea (int width, int height);

    /** The first tick stops the timer and reports the end of the wait, so it acts once per
        start; a tick while the timer is stopped does nothing. */
    void timerCallback() override;

    static constexpr juce::uint32 backgroundColour = 0xDD000000;
    static constexpr float messageHeight = 18.0f;

    void paint (juce::Graphics& g) override;
    /** Places the message line and the buttons for the box's size. */
    void resized() override;
    /** A click in the box gives it the keys. */
    void mouseDown (const juce::MouseEvent&) override;
    /** Escape presses CANCEL and Return OK, while they are shown. */
    bool keyPressed (const juce::KeyPress& key) override;

private:
    void buttonClicked (WynBut* source, int buttonId) override;
    /** Calls every listener, last added first. The walk goes over a copy and ends as soon
        as a listener has deleted the box; a listener removed meanwhile is skipped. */
    template <typename Report>
    void report (Report&& call);

    juce::Array<MSGBListener*> listeners;
    juce::CriticalSection listenerLock;
    int code;
    int textY;
    juce::String message;
    std::unique_ptr<WynBut> okButton, cancelButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Message_Box)
};
