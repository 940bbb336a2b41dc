/*
 * Gives report windows their title, grid and colour, and asks for a date range through the shared
 * message in the globals.
 */
#include "velmora_inquire/reports/report_window.h"

#include "basic/globals.h"
#include "platform/ui/look.h"
#include "platform/ui/windows.h"

ReportWindow::ReportWindow(const QString& title, const QString& layout_name)
    : dw_1(add<u_mydatawindow>("dw_1", layout_name))
{
    setWindowTitle(title);
    set_background(this, QColor(166, 202, 240));
    open += [this] { cb_2->setFocus(); };
}

std::optional<ReportWindow::Range> ReportWindow::ask_for_range()
{
    n_message& message = globals().message;
    const RowOutcome now = sqlca().now();
    // Both ends start at the server's time, or at the workstation's if that cannot be read.
    message.ia_parameter[1] = message.ia_parameter[2] = now ? now.value() : Value(DateTime::now());
    open_window("w_datetime");
    if (message.text == "*")
        return std::nullopt;
    // The dialog answers whole seconds, but settlements are timed to the millisecond.
    DateTime end = message.ia_parameter[2].time();
    // An end of 23:59:59 becomes 23:59:59.999, so the last second counts in full.
    end.time = end.time.addMSecs(999);
    return Range{message.ia_parameter[1].time(), end};
}
