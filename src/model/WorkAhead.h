#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

/** Work started on a worker thread ahead of the one that needs its result, which never waits
    for it without a bound: work the worker has not begun is taken over and done in place,
    and work that is not done within the bound is done in place as well (the worker's late
    result is dropped). So the work must be plain data in, plain data out, and safe to run
    twice at once. The worker is not joined: it ends on its own, holding what it works on. */
template <typename Result>
class WorkAhead
{
public:
    WorkAhead() = default;
    WorkAhead (const WorkAhead&) = delete;
    WorkAhead& operator= (const WorkAhead&) = delete;

    /** Starts the work on a worker of its own (a second start while one is pending does nothing). */
    void start (std::function<Result()> work)
    {
        if (shared != nullptr)
            return;
        shared = std::make_shared<Shared>();
        shared->work = std::move (work);
        std::thread ([s = shared] {
            int expected = pending;
            if (! s->phase.compare_exchange_strong (expected, running))
                return; // taken over before it began
            auto made = s->work();
            const std::lock_guard<std::mutex> guard (s->mutex);
            s->result = std::move (made);
            s->phase = done;
            s->finished.notify_all();
        }).detach();
    }

    bool isStarted() const { return shared != nullptr; }

    /** The result: the worker's if it is done within boundMs, otherwise made here. Leaves the
        work not started, ready for another start. Without a start, does the work it is given. */
    Result take (int boundMs, const std::function<Result()>& inPlace)
    {
        auto s = std::move (shared);
        if (s == nullptr)
            return inPlace();
        int expected = pending;
        if (s->phase.compare_exchange_strong (expected, running))
            return s->work();
        std::unique_lock<std::mutex> lock (s->mutex);
        if (s->finished.wait_for (lock, std::chrono::milliseconds (boundMs), [&s] { return s->phase == done; }))
            return std::move (*s->result);
        lock.unlock();
        return s->work();
    }

    /** Forgets the work without waiting: a worker still at it ends on its own. */
    void drop() { shared.reset(); }

private:
    static constexpr int pending = 0, running = 1, done = 2;

    struct Shared
    {
        std::function<Result()> work;
        std::atomic<int> phase { pending };
        std::mutex mutex;
        std::condition_variable finished;
        std::optional<Result> result;
    };
    std::shared_ptr<Shared> shared;
};
