#include "velmora/maintenance/register_odbc.h"

#include "platform/system/registry.h"
#include "platform/system/settings_file.h"
#include "platform/ui/dialogs.h"

namespace {

using Values = std::vector<std::pair<QString, QString>>;

constexpr auto client_failed = "注册客户端失败！";

/// What one kind of client writes.
struct DataSource {
    QString driver; ///< the file under which the driver itself is registered
    Values values;
    QString failure = client_failed;
};

std::optional<DataSource> data_source_of(const QString& kind, const QString& host, const QString& folder)
{
    const QString engine = folder + "dbbin\\";
    const QString server = folder + "kvt_anywhere7.0_server\\";
    const QString driver = "dbodbc7.dll";
    if (kind == "SQLANYWHERE7.0单机版") {
        return DataSource{engine + driver,
                          {{"Charset", "cp850"},
                           {"Driver", engine + driver},
                           {"Start", engine + "dbeng7.exe  -q -c 8m"},
                           {"DataBaseFile", folder + "data\\" + host + ".DB"},
                           {"DataBaseName", host},
                           {"EngineName", host}}};
    }
    if (kind == "SQLANYWHERE7.0网络版服务器端") {
        return DataSource{server + driver,
                          {{"Charset", "cp850"},
                           {"Driver", server + driver},
                           {"Start", server + "dbsrv7.exe -q -c 8m"},
                           {"DataBaseFile", server + host + ".DB"},
                           {"DataBaseName", host},
                           {"EngineName", host},
                           {"Integrated", "No"}},
                          "注册服务器失败！"};
    }
    if (kind == "SQLANYWHERE7.0网络版客户端") {
        return DataSource{
            server + driver,
            {{"Charset", "cp850"}, {"Driver", engine + driver}, {"EngineName", host}, {"CommLinks", "TCPIP{}"}}};
    }
    return std::nullopt;
}

/// Stops at the first value that cannot be written.
bool set_values(const QString& key, const Values& values)
{
    return std::ranges::all_of(values,
                               [&](const auto& value) { return set_registry_value(key, value.first, value.second); });
}

int fail(const QString& text)
{
    tell("提示信息", text);
    return -1;
}

int register_pipe_client(const QString& kind, const QString& host, const QString& folder)
{
    const QString server_list = QString(folder + R"(\ini\sql.ini)").replace(u'\\', u'/');
    if (!QFile::exists(server_list))
        return 0;
    const bool written =
        set_values(R"(HKEY_LOCAL_MACHINE\Software\Sybase\Setup)",
                   {{"SYBASE", folder}, {"LANG", "us_english"}, {"LC_CTYPE", "cp850"}}) &&
        write_setting(server_list, "nt_server", "query", R"(NAMEPIPE,\\)" + host + R"(\pipe\sybase\query)");
    return written ? 1 : fail(kind + client_failed);
}

int register_data_source(const QString& kind, const QString& name, const DataSource& source)
{
    if (!set_values(R"(HKEY_LOCAL_MACHINE\Software\ODBC\ODBCINST.INI\Adaptive Server Anywhere 7.0)",
                    {{"Driver", source.driver}, {"Setup", source.driver}}))
        return fail(kind + "注册失败！");
    if (name.isEmpty()) // the key would be that of all data sources
        return fail(kind + source.failure);
    const QString key = R"(HKEY_LOCAL_MACHINE\Software\ODBC\ODBC.INI\)" + name;
    delete_registry_key(key);
    return set_values(key, source.values) ? 1 : fail(kind + source.failure);
}

} // namespace

int register_odbc(const QString& str_dbms, const QString& str_db_host, const QString& str_path)
{
    const QString kind = str_dbms.toUpper();
    const auto folder_or = [&](const QString& usual) { return str_path.isEmpty() ? usual : str_path; };
    if (kind == "SYBASE11.9.2")
        return register_pipe_client(kind, str_db_host, folder_or(R"(c:\windows\syclient11.9.2)"));
    if (const auto source = data_source_of(kind, str_db_host, folder_or(QDir::currentPath() + u'\\')))
        return register_data_source(kind, str_db_host, *source);
    return fail(kind + "此函数不支持客户端的自动注册！");
}
