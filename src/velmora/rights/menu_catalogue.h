#pragma once

/// Records the module in `app` unless it stands there exactly once, and replaces its catalogue in `all_menu` by the
/// visible items of the running menu. A failure is shown, leaves the former catalogue and answers false.
bool read_write_all_menu();
