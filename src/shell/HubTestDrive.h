#pragma once

#include "TestDriveListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MainComp;

/** The window tests' one way into the hub: it answers the simulator's command file on the
    message thread, and gives in-process tests the same operations and the few counts they
    read. The product itself never calls it; the window installs it only with the
    simulated instrument. */
class HubTestDrive : public TestDriveListener
{
public:
    explicit HubTestDrive (MainComp& hub);

    void probeRequested() override;
    void selectorEditRequested() override;
    void setupButtonRequested (int buttonId) override;
    void multiComparisonRequested() override;

    /** Has the open FX chain selector post the edit request (kind 15) for its slot and
        chain. Nothing while it is closed. */
    static void postSelectorEditRequest (MainComp& hub);
    /** Presses the open multi editor's command button of that id. Nothing while it is
        closed or for an id no command button has. */
    static void pressSetupEditorButton (MainComp& hub, int buttonId);

    /** How many times the hub drained its queues. */
    static int numDrains (const MainComp& hub);
    /** Closed transient pages that still wait to be deleted from the message loop. */
    static int numRetiredPages (const MainComp& hub);
    /** Keeps the library manager off the desktop, for tests without a display. */
    static void keepLibraryManagerOffDesktop (MainComp& hub);

private:
    /** Runs what on the message thread, if the hub is still there by then. */
    void onHub (std::function<void (MainComp&)> what);

    juce::Component::SafePointer<MainComp> hub;
};
