#pragma once

#include "platform/system/printers.h"

#include <QMargins>

class QWidget;

/// What the operator has confirmed in one of the system's printer dialogs.
struct PrinterChoice {
    QString printer;
    PrinterSetup setup;
    QMargins margins; ///< in hundredths of a millimetre
};

// Both start on the default printer with its paper, store nothing, and answer nothing when they are cancelled.

std::optional<PrinterChoice> choose_printer(QWidget* owner);
std::optional<PrinterChoice> choose_page_setup(QWidget* owner);
