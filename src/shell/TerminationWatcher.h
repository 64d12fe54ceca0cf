#pragma once

#include <juce_events/juce_events.h>

/** Turns a termination signal (SIGTERM, SIGINT) into the application's normal quit,
    so that shut-down writes its files as after a quit from the window. */
class TerminationWatcher : private juce::Timer
{
public:
    /** Starts watching; a signal caught before (see catchSignals) is acted on at the
        first tick of the message loop. */
    TerminationWatcher();
    ~TerminationWatcher() override;

    /** Catches the signals from now on; until a watcher runs they are only remembered. */
    static void catchSignals();

private:
    void timerCallback() override;
};
