#include "basic/printing/n_set_printer.h"

#include "platform/system/printers.h"

int n_set_printer::of_set_default(const QString& printername)
{
    return set_default_printer(printername) ? 1 : -1;
}
