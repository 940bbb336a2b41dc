#pragma once

#include <QString>

#include <cstdint>

// After how many idle seconds the screen locks by itself; zero or less for never.

/// Where the interval is kept, in the working folder.
inline const QString idle_interval_file = "screen_protect.ini";

/// The workstation's stored interval; 0 when there is none.
std::int64_t stored_idle_seconds();
/// Stores the interval and puts it in force. False when it cannot be stored: then nothing changes.
[[nodiscard]] bool save_idle_seconds(std::int64_t seconds);
/// Starts the idle timer with the interval of this run.
void arm_idle_timer();
