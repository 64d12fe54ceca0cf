#pragma once

#include <juce_events/juce_events.h>

/** Turns a termination signal (SIGTERM, SIGINT) into the application's normal quit,
    so that shut-down writes its files as after a quit from the window. */
class TerminationWatcher : private juce::Timer
{
public:
    TerminationWatcher();
    ~TerminationWatcher() override;

private:
    void timerCallback() override;
};
