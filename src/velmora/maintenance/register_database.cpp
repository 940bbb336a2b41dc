#include "velmora/maintenance/register_database.h"

#include "basic/globals.h"
#include "platform/database/odbc.h"
#include "platform/ui/dialogs.h"
#include "velmora/maintenance/backup_account.h"
#include "velmora/maintenance/register_odbc.h"

namespace {

constexpr auto data_source = "cy";

[[noreturn]] void stop(const QString& title, const QString& text)
{
    tell(title, text);
    application().halt(EXIT_FAILURE);
}

void register_client(const QString& kind)
{
    if (kind == "SYBASE服务器")
        return;
    if (!QStringList{"单机版", "网络版服务器端", "网络版客户端"}.contains(kind))
        stop("提示信息", "DBCONFIG.INI文件设置错误！");
    if (register_odbc("SQLANYWHERE7.0" + kind, data_source, {}) == -1)
        stop("提示信息", "连接数据库失败！");
}

} // namespace

int register_database()
{
    Application::show_wait_pointer();
    register_client(
        SettingsSection(ConnectionSettings::file_name, ConnectionSettings::section).value("name", "单机版"));
    if (const Outcome opened = sqlca().open(odbc_address(data_source, "DBA", read_backup_account().password)); !opened)
        stop("提示", "连接失败!,可能原因:\r\n" + opened.error_text);
    return 1;
}
