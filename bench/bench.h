#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

/// One line of the benchmark: a ratio of two costs taken in the same run, so that it holds on any machine.
/// Defining one at file scope adds it:
///
///     const Figure sort("grid.sort", 0.25, [] { return ratio_in_turns({sort_ours}, {sort_plain}); });
class Figure {
public:
    Figure(const QString& name, double limit, std::function<double()> measure_ratio);
};

/// One side of a timed figure: the work that is timed, and what comes before each run of it, untimed.
struct Side {
    std::function<void()> work;
    std::function<void()> prepare = {};
};

/// How much longer `ours` takes than `theirs`: the median of the ratios of `rounds` pairs. The two are timed in turns,
/// ours then theirs, after one run of each that is not counted, so that whatever drifts meanwhile (the processor's
/// clock, the disk cache, the server's own caches, other programs) falls on both runs of a pair alike, and a pair that
/// it struck unevenly is outvoted.
double ratio_in_turns(const Side& ours, const Side& theirs, int rounds = 7);

/// Stops the benchmark when a step of it has failed, since its figure would then mean nothing.
inline void require(bool condition)
{
    if (!condition)
        throw std::runtime_error("a step of the benchmark failed");
}
