#pragma once

#include "platform/system/printers.h"

#include <QMargins>

#include <functional>

class QWidget;

/// What the operator has confirmed in one of the system's printer dialogs.
struct PrinterChoice {
    QString printer;
    PrinterSetup setup;
    QMargins margins; ///< in hundredths of a millimetre
};

/// Takes what was confirmed in a dialog, for instance by storing it; false when it cannot, having told why.
using ChoiceKeeper = std::function<bool(const PrinterChoice&)>;

// Both start on the default printer with its paper, and store nothing themselves. They close on OK only once `keep`
// has taken the choice; one that it refuses leaves the dialog open on that choice. They answer nothing when they are
// cancelled.

std::optional<PrinterChoice> choose_printer(QWidget* owner, const ChoiceKeeper& keep = {});
std::optional<PrinterChoice> choose_page_setup(QWidget* owner, const ChoiceKeeper& keep = {});
