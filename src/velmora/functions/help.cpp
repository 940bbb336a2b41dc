/*
 * Opens the guide window by its registered name and passes the entry along as the parameter.
 */
#include "velmora/functions/help.h"

#include "platform/ui/windows.h"

void show_help(const QString& entry)
{
    open_window("w_help_viewer", {entry});
}

int op_help(const QString& /*file_name*/, int key)
{
    show_help(QString::number(key));
    return 1;
}
