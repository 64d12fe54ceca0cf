#include "TerminationWatcher.h"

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

TerminationWatcher::TerminationWatcher (std::function<void()> onSignal) : terminate (std::move (onSignal))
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
    if (terminationRequested.exchange (false) && terminate)
        terminate();
}
