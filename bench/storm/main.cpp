/*
 * Runs the storm or, when started with --workstation, becomes one of the cashiers in it. The same
 * program serves both ends: the storm starts its own executable once for each desk and hands over
 * the seed, a serial number and the database name. Every exception ends here as a message and a
 * failing exit code, which a storm that was judged a failure returns too.
 */
#include "bench/storm/storm.h"
#include "bench/storm/workstation.h"
#include "support/test_database.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

bool run(const QCommandLineParser& options)
{
    // toInt() gives 0 for text that is no number, so "--bills x" asks for 0 bills. The
    // workstations are raised to 1, because the storm needs a desk to choose from.
    const auto number = [&](const char* name) { return options.value(name).toInt(); };
    const std::uint32_t seed = options.value("seed").toUInt();
    if (options.isSet("workstation")) {
        DatabaseAddress address = TestDatabase::unused_address();
        address.database = options.value("database");
        work_as_cashier(address, seed, number("workstation"));
        return true;
    }
    return run_storm(
        {std::max(number("workstations"), 1), number("bills"), number("seconds"), seed, options.value("restart")});
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Many workstations on one throwaway database. See scripts/storm.");
    options.addHelpOption();
    options.addOptions({
        {"workstations", "How many work at once.", "count", "4"},
        {"bills", "How many bills they open.", "count", "5000"},
        {"seconds", "The time that they may take.", "seconds", "300"},
        {"seed", "Decides every random choice.", "number", "1"},
        {"restart", "The command that restarts the database server.", "command"},
        {"workstation", "Be the workstation with this serial number.", "serial"},
        {"database", "The database of that workstation.", "name"},
    });
    options.process(application);
    try {
        return run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-storm: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
