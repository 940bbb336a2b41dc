/*
 * Runs the figures that registered themselves in one shared map before main starts, and turns
 * their outcome into the exit code. A Figure built at file scope stores its limit and function
 * there; main walks the map in the order of names, calls each matching function for a ratio and
 * holds it against the limit. Success needs at least one measured figure and no ratio above its
 * limit.
 */
#include "bench/bench.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct Measurement {
    double limit;
    std::function<double()> ratio;
};

std::map<QString, Measurement>& figures()
{
    // Built on the first call, so a Figure can register whichever source file is initialised
    // first.
    static std::map<QString, Measurement> by_name;
    return by_name;
}

/// The seconds that one run of a side takes.
double seconds_of(const Side& side)
{
    using Clock = std::chrono::steady_clock;
    if (side.prepare)
        side.prepare();
    const auto start = Clock::now();
    side.work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

Figure::Figure(const QString& name, double limit, std::function<double()> measure_ratio)
{
    figures()[name] = {limit, std::move(measure_ratio)};
}

double ratio_in_turns(const Side& ours, const Side& theirs, int rounds)
{
    seconds_of(ours);
    seconds_of(theirs);
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        // Taken in a statement of its own because the operands of a division have no fixed order,
        // and ours must run first.
        const double our_seconds = seconds_of(ours);
        ratios.push_back(our_seconds / seconds_of(theirs));
    }
    return median(std::move(ratios));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    // Without an argument this is empty, which every name contains, so all figures run.
    const QString filter = QApplication::arguments().value(1);

    bool any_measured = false;
    bool all_hold = true;
    for (const auto& [name, figure] : figures()) {
        if (!name.contains(filter))
            continue;
        const double ratio = figure.ratio();
        std::printf("%s %.2f %g\n", qUtf8Printable(name), ratio, figure.limit);
        std::fflush(stdout);
        any_measured = true;
        all_hold &= ratio <= figure.limit;
    }
    if (!any_measured)
        std::fprintf(stderr, "velmora-bench: no figure has \"%s\" in its name\n", qUtf8Printable(filter));
    return any_measured && all_hold ? EXIT_SUCCESS : EXIT_FAILURE;
}
