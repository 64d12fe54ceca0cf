#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

/** The best of several runs of fn, in milliseconds: the figure least disturbed by the
    rest of the machine. */
template <typename Fn>
double bestMs (Fn&& fn, int runs = 7)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        fn();
        best = std::min (best, std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/** The best of several runs of fn, each after an untimed `prepare`, in milliseconds. */
template <typename Prepare, typename Fn>
double bestAfterMs (Prepare&& prepare, Fn&& fn, int runs = 7)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i)
    {
        prepare();
        best = std::min (best, bestMs (fn, 1));
    }
    return best;
}

/** The median of `runs` timings of `action`, each after an untimed `prepare`, in ms. */
inline double medianMs (const std::function<void()>& prepare, const std::function<void()>& action, int runs = 41)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
    {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        action();
        times.push_back (std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count());
    }
    std::sort (times.begin(), times.end());
    return times[times.size() / 2];
}
