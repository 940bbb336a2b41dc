/*
 * Finds a printer's name by its number in the global list; an unlisted number gives -1 without
 * calling the printer service.
 */
#include "basic/windows/printing_window.h"

#include "basic/globals.h"

int PrintingWindow::set_printer(int printer_number)
{
    const auto entry = globals().printerlist.find(printer_number);
    return entry != globals().printerlist.end() && printer.of_set_default(entry->second.trimmed()) == 1 ? 1 : -1;
}
