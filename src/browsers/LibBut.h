#pragma once

#include "LibButListener.h"
#include "kit/TypedListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The push button of the library manager and its pages: a pill-shaped face with a caption.
    It fires on mouse-down and has no pressed look. */
class LibBut : public juce::Component
{
public:
    LibBut (const juce::String& caption, int buttonId, float fontSize);

    void addListener (LibButListener* listener);
    /** Bounds (x, y, 100, 34). */
    void place (int x, int y);
    /** Calls every listener with this button and its id, last added first; owners call it
        to press the button from code. */
    void notifyListeners();

    static constexpr int placedWidth = 100, placedHeight = 34;
    static constexpr juce::uint32 captionColour = 0xfff7f7f7;

    /** Where the body and the end cap are drawn in a button of w x h. */
    static juce::Rectangle<int> bodyArea (int width, int height);
    static juce::Rectangle<int> capArea (int width, int height);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;

    juce::String caption;
    int buttonId = 0;
    float fontSize = 12.0f;

private:
    TypedListenerList<LibButListener> listeners;
    juce::Image body, cap;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibBut)
};
