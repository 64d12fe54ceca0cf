#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Turns a termination signal (SIGTERM, SIGINT) into a call on the message thread, with
    which the application saves what it can and ends without waiting on anyone. */
class TerminationWatcher : private juce::Timer
{
public:
    /** Starts watching; a signal caught before (see catchSignals) is acted on at the
        first tick of the message loop. */
    explicit TerminationWatcher (std::function<void()> onSignal);
    ~TerminationWatcher() override;

    /** Catches the signals from now on; until a watcher runs they are only remembered. */
    static void catchSignals();

private:
    void timerCallback() override;

    std::function<void()> terminate;
};
