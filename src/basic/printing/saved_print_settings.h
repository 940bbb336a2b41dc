#pragma once

#include "platform/database/connection.h"
#include "platform/grid/print_settings.h"

// Paper, orientation, margins and zoom of a report, kept for all workstations under the name of its layout.

struct SavedPrintSettings {
    PrintSettings settings;
    bool uses_default_paper = false;
};

/// The report's `own` settings, overlaid with each saved value that is usable. Nothing unless one row is read.
std::optional<SavedPrintSettings> read_print_settings(Connection& connection, const QString& report, PrintSettings own);

/// A paper as it is stored: its number, and the texts of its size in tenths of a millimetre.
struct StoredPaper {
    int number = Paper::printer_default;
    QString width;
    QString length;
};

/// Leaves one row for the report and commits; or changes nothing.
Outcome save_print_settings(Connection& connection, const QString& report, const PrintSettings& settings,
                            const StoredPaper& paper);

/// The whole part of a typed or stored number; nothing for any other text.
std::optional<int> whole_number_in(const QString& text);
