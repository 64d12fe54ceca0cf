#include "TerminationWatcher.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <csignal>

namespace
{
std::atomic<bool> terminationRequested { false };

extern "C" void onTerminationSignal (int)
{
    terminationRequested.store (true);
}
} // namespace

void TerminationWatcher::catchSignals()
{
    std::signal (SIGTERM, onTerminationSignal);
    std::signal (SIGINT, onTerminationSignal);
}

TerminationWatcher::TerminationWatcher()
{
    catchSignals();
    startTimer (50);
}

TerminationWatcher::~TerminationWatcher()
{
    stopTimer();
}

void TerminationWatcher::timerCallback()
{
    if (terminationRequested.exchange (false))
        if (auto* app = juce::JUCEApplicationBase::getInstance())
            app->systemRequestedQuit();
}
