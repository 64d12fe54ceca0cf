#pragma once

#include <algorithm>
#include <chrono>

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
