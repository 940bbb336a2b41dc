#include "velmora/velmora.h"

#include "basic/globals.h"
#include "basic/installation/connection_settings.h"
#include "platform/system/settings_file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/windows.h"
#include "velmora/lock/idle_interval.h"
#include "velmora/rights/menu_rights.h"
#include "velmora/startup/module_rows.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

void end_session()
{
    sqlca().close();
    globals() = {};
}

void read_venue_name()
{
    const RowOutcome venue = sqlca().select_row("select name from unit where code = '01'");
    if (venue)
        globals().unit_name = venue.value().text();
    else
        tell("提示", "提取单位数据失败" + venue.error_text);
}

void read_login_time()
{
    const RowOutcome now = sqlca().now();
    if (now)
        globals().d_start = now.value();
    else
        tell("提示", "提取服务器时间数据失败." + now.error_text);
}

} // namespace

velmora::velmora()
{
    QCoreApplication::setApplicationName("velmora");
    setObjectName("velmora"); // what an error in one of its own events names
    open += [this] { start_up(); };
    restarting += end_session;
    close += end_session;
    idle += [] { open_window("w_idle"); };
    systemerror += [](const SystemError& error) {
        sqlca().rollback(); // half-done work must neither hold its locks nor ride along with the next commit
        globals().error = error;
        open_window("w_system_error");
    };
}

void velmora::start_up()
{
    const ConnectionSettings settings = read_connection_settings();
    Connection::log_in_ahead(settings.address);
    Window* splash = open_window("w_logo");
    wait_until_drawn(*splash);
    if (!is_only_copy() || !init_set())
        halt(EXIT_FAILURE);

    connect_to(settings.address);
    globals().gstrcomputer = computer_name();
    if (const RowOutcome now = sqlca().now())
        globals().gstrcurdate = now.value().time().date.toString("yyyy.MM.dd");

    splash->close();
    open_window("w_login");
    open_window("w_main_window");
    init_app();
    refuse_suspended_module();
}

/// Reads the workstation's own settings. The idle timer stays off until the first lock or saved interval.
bool velmora::init_set()
{
    globals().g_time = stored_idle_seconds();
    const QString printer_file = "setprint.ini";
    const std::optional<QStringList> printers = read_lines(printer_file);
    if (!printers) {
        // The box is all that a cashier sees; whoever started the program in a folder that was never set up, as from
        // a terminal, also learns what to do about it.
        if (!QFile::exists(printer_file)) {
            const QString folder = QDir::toNativeSeparators(QDir::currentPath());
            std::fprintf(stderr, "velmora: %s is not set up as a working folder; \"velmora-setup %s\" sets it up\n",
                         qUtf8Printable(folder), qUtf8Printable(folder));
        }
        tell("提示", "读打印设置失败");
        return false;
    }
    // Each printer's name is followed by the length and the width of its paper.
    globals().printerlist = {{1, printers->value(0)}, {2, printers->value(3)}};
    return true;
}

void velmora::connect_to(const DatabaseAddress& address)
{
    const Outcome found = Connection::find_database(address);
    if (found.failed())
        give_up("提示", "连接主数据库失败!,请先建立酒店数据库.");
    if (!found)
        give_up("提示:", "酒店数据库没有创建，请先建立酒店数据库!");
    if (const Outcome opened = sqlca().open(address); !opened)
        give_up("提示", "连接失败!,可能原因:\r\n" + opened.error_text);
}

/// Fits the open frame to the venue and to the operator who has logged in.
void velmora::init_app()
{
    Globals& session = globals();
    if (const Outcome repaired = keep_one_system_name(sqlca(), session.app_name); !repaired)
        give_up("提示", "初始化失败系统名称." + repaired.error_text);
    read_venue_name();
    read_login_time();

    auto* frame = find_window<FrameWindow>();
    apply_menu_rights(*frame->menu());
    frame->setWindowTitle(session.unit_name + "—" + session.app_name);
    session.del_flag = settle_delete_option(sqlca()) ? "yes" : "no";
}

void velmora::refuse_suspended_module()
{
    const RowOutcome flag =
        sqlca().select_row("select flag from app where code = :code", {{"code", globals().app_code}});
    if (!flag)
        give_up("提示信息:", " 提取模块系统表失败!" + flag.error_text);
    if (flag.value() == "1")
        give_up("提示：", "此系统已经暂停使用!");
}

void velmora::give_up(const QString& title, const QString& text)
{
    tell(title, text);
    halt(EXIT_FAILURE);
}
