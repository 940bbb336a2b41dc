#include "basic/printing/gf_print.h"

#include "basic/globals.h"
#include "platform/grid/grid.h"
#include "platform/ui/windows.h"

namespace {

/// Heads every report, and names its job in the print queue.
constexpr auto report_title = "Corvane软件";

void stamp(Grid& report, const QString& name, const QString& text)
{
    if (report.definition().find(name))
        report.object(name).text = text;
}

/// "2004-01-31 23:59"; empty when the server's clock cannot be read.
QString server_minute()
{
    const RowOutcome now = sqlca().now();
    return now ? now.value().time().to_string().left(16) : QString();
}

} // namespace

void gf_print(Grid& objdw)
{
    if (objdw.row_count() == 0)
        return;
    stamp(objdw, "xtm", report_title);
    stamp(objdw, "zbr", "【Corvane软件】制表人: " + globals().gstruserid);
    stamp(objdw, "dqsj", "制表时间: " + server_minute());
    // The print queue shows the report's own title; a report without one is named by the fixed title.
    objdw.print_settings().document_name =
        objdw.definition().find("xtm") ? objdw.object("xtm").text : QString(report_title);
    open_window("w_setprint", {.object = &objdw});
}
