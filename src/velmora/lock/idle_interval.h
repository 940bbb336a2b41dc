#pragma once

#include <cstdint>

// After how many idle seconds the screen locks by itself; zero or less for never.

/// The workstation's stored interval; 0 when there is none.
std::int64_t stored_idle_seconds();
/// Stores the interval and puts it in force. One that cannot be stored still holds for this run.
void save_idle_seconds(std::int64_t seconds);
/// Starts the idle timer with the interval of this run.
void arm_idle_timer();
