#pragma once

#include "TypedListenerList.h"
#include "winToolListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The caption buttons: in the application bar minimise, full screen and quit side by
    side (54 x 30), in the library manager a close button alone (17 x 30). A release on
    the zone that was pressed reports its command to the winToolListeners; with
    `quitDirectly` a release on quit ends the application instead. */
class WinMovCan : public juce::Component
{
public:
    static constexpr int minimiseCode = 'x', fullScreenCode = 'y', quitCode = 'z';

    WinMovCan (bool threeButtons, bool secondFlag, bool quitDirectly);

    /** Adds the listener when it is not yet in the list, under the list's lock. */
    void addWinToolListener (winToolListener* listener) { listeners.add (listener); }
    bool hasWinToolListener (winToolListener* listener) const { return listeners.contains (listener); }

    /** The command of the zone at x: 'x' below 20, 'y' from 20 to 37, 'z' beyond; the
        close-only form has the one zone 'z'. */
    static int zoneCode (bool threeButtons, int x);

    /** What a direct quit does; by default it asks the running application to quit, and
        does nothing inside a plug-in host, which has no application of ours to end. */
    void setQuitHandler (std::function<void()> handler) { quitHandler = std::move (handler); }

    /** The zone under the mouse (its code), or 0. */
    int getHoverCode() const { return hoverCode; }

    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    const bool threeButtons;
    const bool quitDirectly;

private:
    TypedListenerList<winToolListener> listeners;
    std::function<void()> quitHandler;
    juce::Image sprite;
    int hoverCode = 0;
    int pressedCode = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WinMovCan)
};
