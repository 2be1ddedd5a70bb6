#pragma once
// The clock of the bench programs: the mean time of one run, repeating
// short runs until they have taken long enough in all to be measured well.

#include <chrono>
#include <functional>

namespace larkspan::bench {

// Mean time of one run in microseconds, over at least `minimum` in all.
inline double microsecondsPerRun(const std::function<void()>& run,
                                 std::chrono::milliseconds minimum = std::chrono::milliseconds(200))
{
    using Clock = std::chrono::steady_clock;
    int runs = 0;
    const auto start = Clock::now();
    auto elapsed = Clock::duration::zero();
    do {
        run();
        ++runs;
        elapsed = Clock::now() - start;
    } while (elapsed < minimum);
    return std::chrono::duration<double, std::micro>(elapsed).count() / runs;
}

} // namespace larkspan::bench
