#pragma once

/// Registers the settings windows, the filter and sort dialogs, and their layouts.
void register_settings();
