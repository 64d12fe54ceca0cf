#pragma once

#include <functional>
#include <memory>

/** Turns a termination signal (SIGTERM, SIGINT) into a call on the message thread, with
    which the application saves what it can and ends without waiting on anyone. Nothing
    of it runs until a signal comes: the signal itself wakes the message thread. */
class TerminationWatcher
{
public:
    /** Starts watching; a signal caught before (see catchSignals) is acted on at the
        first turn of the message loop. */
    explicit TerminationWatcher (std::function<void()> onSignal);
    ~TerminationWatcher();

    /** Catches the signals from now on; until a watcher runs they are only remembered. */
    static void catchSignals();

private:
    class Waker;
    std::shared_ptr<std::function<void()>> terminate;
    std::unique_ptr<Waker> waker;
};
