#pragma once

#include <QString>

struct StormPlan {
    int workstations = 0;
    int bills = 0;
    int seconds = 0; ///< the storm fails when the bills take longer
    std::uint32_t seed = 0;
    QString restart_command; ///< a shell command that restarts the database server; run once, half way
};

/// Lets workstations loose on a fresh database, kills some as they work, checks the books and prints the figures.
/// True when all bills were made and the books balance.
bool run_storm(const StormPlan& plan);
