/*
 * Checks which thread ends up doing work that was started ahead, and how long the caller may be
 * held up by it. GatedWork returns the id of the thread it ran on and holds the worker at a gate,
 * so a test decides when the worker can finish. Each threaded case waits for workerBegan before it
 * goes on, because work not yet begun could be done in place at once and prove nothing about
 * waiting.
 */
#include "model/WorkAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;

/** Work that reports the thread it ran on and, on the worker, waits for the gate first. */
struct GatedWork
{
    std::thread::id caller = std::this_thread::get_id();
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::atomic<bool> workerBegan { false };

    std::function<std::thread::id()> work()
    {
        return [this, opened = opened, caller = caller] {
            // The calling thread passes the gate by: it is the one that opens it, so waiting here
            // would hang the test.
            if (std::this_thread::get_id() != caller)
            {
                workerBegan = true;
                // From here on the work uses only its own copies, so the GatedWork may go out of
                // scope while the worker finishes.
                opened.wait();
            }
            return std::this_thread::get_id();
        };
    }
};

long long msSince (Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds> (Clock::now() - t).count();
}
} // namespace

TEST (WorkAheadThreaded, AStuckWorkerIsNotWaitedForBeyondTheBound)
{
    GatedWork gated;
    WorkAhead<std::thread::id> ahead;
    ahead.start (gated.work());
    while (! gated.workerBegan)
        std::this_thread::yield();

    const auto started = Clock::now();
    // The work given to take() returns an empty id, so getting the caller's id shows that the
    // started work was run again here.
    const auto result = ahead.take (100, [] { return std::thread::id(); });
    const auto waited = msSince (started);
    EXPECT_EQ (result, gated.caller) << "the work is done in place";
    EXPECT_GE (waited, 90);
    EXPECT_LT (waited, 3000);
    EXPECT_FALSE (ahead.isStarted());
    gated.gate.set_value(); // the worker ends on its own, with what it holds
}

TEST (WorkAheadThreaded, FinishedWorkIsTheWorkersAndUnstartedWorkIsDoneInPlace)
{
    {
        GatedWork gated;
        WorkAhead<std::thread::id> ahead;
        ahead.start (gated.work());
        while (! gated.workerBegan)
            std::this_thread::yield();
        gated.gate.set_value();
        EXPECT_NE (ahead.take (10000, [] { return std::thread::id(); }), gated.caller);
    }
    // Without a start, the work given to take is done here.
    WorkAhead<int> none;
    EXPECT_EQ (none.take (10000, [] { return 7; }), 7);
}

TEST (WorkAheadThreaded, DroppingWorkInProgressDoesNotWait)
{
    GatedWork gated;
    WorkAhead<std::thread::id> ahead;
    ahead.start (gated.work());
    while (! gated.workerBegan)
        std::this_thread::yield();
    const auto started = Clock::now();
    // The gate is still shut, so a drop() that joined the worker would never return.
    ahead.drop();
    EXPECT_LT (msSince (started), 1000);
    EXPECT_FALSE (ahead.isStarted());
    gated.gate.set_value();
}
