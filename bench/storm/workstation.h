#pragma once

#include "platform/database/connection.h"

/// Saves, checks out and settles at random, on bills and under operator ids that the other workstations use too,
/// until it is killed or the process that started it is gone. No two workstations of a storm have the same `serial`.
void work_as_cashier(const DatabaseAddress& address, std::uint32_t seed, int serial);
