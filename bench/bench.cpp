#include "bench/bench.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>

namespace {

struct Measurement {
    double limit;
    std::function<double()> ratio;
};

std::map<QString, Measurement>& figures()
{
    static std::map<QString, Measurement> by_name;
    return by_name;
}

} // namespace

Figure::Figure(const QString& name, double limit, std::function<double()> measure_ratio)
{
    figures()[name] = {limit, std::move(measure_ratio)};
}

double best_seconds(const std::function<void()>& work, int runs, const std::function<void()>& prepare)
{
    using Clock = std::chrono::steady_clock;
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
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
