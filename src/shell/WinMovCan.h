#pragma once

#include "winToolListener.h"
#include "kit/TypedListenerList.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The caption buttons: in the application bar minimise, full screen and quit side by
    side (54 x 30), in the library manager a close button alone (17 x 30). Their owners
    register as winToolListeners. */
class WinMovCan : public juce::Component
{
public:
    WinMovCan (bool threeButtons, bool secondFlag, bool quitDirectly);

    void addWinToolListener (winToolListener* listener) { listeners.add (listener); }
    bool hasWinToolListener (winToolListener* listener) const { return listeners.contains (listener); }

    void paint (juce::Graphics& g) override;

    const bool threeButtons;
    const bool quitDirectly;

private:
    TypedListenerList<winToolListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WinMovCan)
};
