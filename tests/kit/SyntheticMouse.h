#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A mouse event on `target` at `position` (in its own space), from the desktop's main
    mouse source, for driving a control's handlers without a window. */
inline juce::MouseEvent syntheticMouseEvent (juce::Component& target, juce::Point<float> position, int clicks = 1,
                                             bool rightButton = false)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position,
                             juce::ModifierKeys (rightButton ? juce::ModifierKeys::rightButtonModifier : juce::ModifierKeys::leftButtonModifier),
                             1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now, position, now, clicks, false);
}

inline juce::MouseEvent mouseAt (juce::Component& target, float x, float y, bool rightButton = false)
{
    return syntheticMouseEvent (target, { x, y }, 1, rightButton);
}

inline juce::MouseEvent syntheticMouseEventAtCentre (juce::Component& target)
{
    return syntheticMouseEvent (target, target.getLocalBounds().getCentre().toFloat());
}
