/*
 * Runs the main frame from opening to closing. Opening reads the server's clock and puts the
 * background sheet in place; closing asks first and then writes one row to the work log. A failed
 * log entry is told but does not keep the frame open.
 */
#include "velmora/shell/w_main_window.h"

#include "basic/globals.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windows.h"
#include "velmora/menus/main_menus.h"
#include "velmora/rights/menu_rights.h"

namespace {

constexpr int computer_name_width = 15;

Outcome write_work_log()
{
    // The start is the server's time read after the login, and the end is the server's time at
    // this insert, so the workstation's clock plays no part.
    const Outcome inserted =
        sqlca().execute("insert into work_log (start_time, end_time, name, app_name, computer_name)"
                        " values (:start_time, server_now(), :name, :app_name, :computer_name)",
                        {{"start_time", globals().d_start},
                         {"name", globals().gstruserid},
                         {"app_name", globals().app_name},
                         {"computer_name", globals().gstrcomputer.left(computer_name_width)}});
    if (inserted)
        return sqlca().commit();
    sqlca().rollback();
    return inserted;
}

} // namespace

w_main_window::w_main_window()
{
    setWindowTitle("管理系统");
    set_size(3630, 2296);
    open_maximized();
    set_menu(m_velmora_main_menu());

    open += [this] {
        wf_getdate();
        open_sheet("w_back");
    };
    closequery += [] { return !ask("提示", "是否要退出夜总会管理系统?", MessageBox::Icon::question); };
    closing += [] {
        if (const Outcome written = write_work_log(); !written)
            tell("提示", "日志记录失败!" + written.error_text);
    };
}

w_main_window::~w_main_window()
{
    // Another menu may have taken this place since, so the pointer is cleared only if it would
    // dangle.
    if (globals().menu == menu())
        globals().menu = nullptr;
}

void w_main_window::fit_menu_to_operator()
{
    // The rights are applied to whichever menu is in place afterwards, so the main menu must be
    // restored first.
    if (menu()->id() != "m_velmora_main_menu")
        set_menu(m_velmora_main_menu());
    apply_menu_rights(*menu());
}

void w_main_window::wf_getdate()
{
    if (const RowOutcome now = sqlca().now())
        d_date = now.value();
}
