// A termination signal becomes one call on the message thread, whether it comes while the
// watcher runs (from any thread) or before the watcher was made.
#include "shell/TerminationWatcher.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

namespace
{
// Counts the calls and remembers whether one came on a wrong thread. The recorder keeps a pointer
// to this object, so it must outlive the watcher and is declared before it.
struct Calls
{
    int count = 0;
    bool allOnMessageThread = true;

    std::function<void()> recorder()
    {
        return [this] {
            ++count;
            allOnMessageThread = allOnMessageThread && juce::MessageManager::getInstance()->isThisTheMessageThread();
        };
    }
};
} // namespace

TEST (TerminationWatcher, ThreadedASignalBecomesOneCallOnTheMessageThread)
{
    for (int signal : { SIGTERM, SIGINT })
    {
        Calls calls;
        TerminationWatcher watcher (calls.recorder());
        runMessageLoopFor (20);
        // Without a signal, running the loop alone must not cause a call.
        EXPECT_EQ (calls.count, 0) << signal;

        // The join makes sure the signal has been raised before the wait begins.
        std::thread ([signal] { std::raise (signal); }).join();
        EXPECT_TRUE (runMessageLoopUntil ([&] { return calls.count > 0; }, 5000)) << signal;
        // The extra time would let a second call show up.
        runMessageLoopFor (50);
        EXPECT_EQ (calls.count, 1) << signal;
        EXPECT_TRUE (calls.allOnMessageThread) << signal;
    }
}

TEST (TerminationWatcher, ASignalCaughtBeforeTheWatcherIsActedOnOnceItRuns)
{
    // Must come before the raise, since an uncaught SIGTERM ends the process.
    TerminationWatcher::catchSignals();
    std::raise (SIGTERM);

    Calls calls;
    TerminationWatcher watcher (calls.recorder());
    // The constructor itself does not call back; the call needs the message loop.
    EXPECT_EQ (calls.count, 0);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return calls.count > 0; }, 5000));
    runMessageLoopFor (50);
    EXPECT_EQ (calls.count, 1);
}
