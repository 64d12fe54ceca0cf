#pragma once

#include "kit/KeyPlayClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The footer along the bottom of the hub: one line of status text, the note player, and
    the handle from which the keyboard drawer is pulled up. A press, drag or release leaves
    its code in `dragCode` ('|', '}', '~') and broadcasts at once, so that no code is
    overwritten before the owner has seen it. */
class AppFoot : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    static constexpr int pressedCode = '|', draggedCode = '}', releasedCode = '~';

    explicit AppFoot (MidiCntrState& state);

    void paint (juce::Graphics& g) override;
    /** Stores the text and repaints the whole box it is drawn in. */
    void setStatusText (const juce::String& text);

    /** Where the status text is drawn. */
    static inline const juce::Rectangle<int> textBox { 10, 3, 500, 14 };

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override;

    MidiCntrState& state;
    std::unique_ptr<KeyPlayClass> notePlayer;
    juce::String statusText;
    int textX = 10, textY = 5, fontSize = 10;
    int dragCode = 0;
    int dragX = 0, dragY = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppFoot)
};
