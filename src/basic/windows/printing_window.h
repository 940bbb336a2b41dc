#pragma once

#include "basic/printing/n_set_printer.h"
#include "platform/ui/window.h"

/// What sheets and dialogs have in common: a printer service of their own.
class PrintingWindow : public Window {
public:
    static constexpr int invoice_printer = 1;
    static constexpr int ledger_printer = 2;

    n_set_printer printer;

    void wf_center() { center_on_screen(); }
    /// Makes that entry of the global printer list the default printer. Answers 1, or -1 without a message.
    int set_printer(int printer_number);
};
