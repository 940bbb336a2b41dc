#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

/// One line of the benchmark: a ratio of two costs taken in the same run, so that it holds on any machine.
/// Defining one at file scope adds it:
///
///     const Figure sort("grid.sort", 0.25, [] { return best_seconds(sort_ours) / best_seconds(sort_plain); });
class Figure {
public:
    Figure(const QString& name, double limit, std::function<double()> measure_ratio);
};

/// The shortest time that `work` takes in several runs. `prepare` runs before each, and is not timed.
double best_seconds(const std::function<void()>& work, int runs = 3, const std::function<void()>& prepare = {});

/// Stops the benchmark when a step of it has failed, since its figure would then mean nothing.
inline void require(bool condition)
{
    if (!condition)
        throw std::runtime_error("a step of the benchmark failed");
}
