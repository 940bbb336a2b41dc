/*
 * Reads and writes the connection file through one table of keys, so that a key added to keys_of()
 * is both read and written.
 */
#include "basic/installation/connection_settings.h"

#include "platform/system/settings_file.h"

namespace {

/// Each key of the file with the member that it fills.
std::vector<std::pair<QString, QString*>> keys_of(ConnectionSettings& settings)
{
    return {{"nt_server", &settings.address.server},
            {"Database", &settings.address.database},
            {"db_login_id", &settings.address.user},
            {"db_login_password", &settings.address.password},
            {"initial_operator_password", &settings.initial_operator_password}};
}

} // namespace

ConnectionSettings read_connection_settings()
{
    const SettingsSection stored(ConnectionSettings::file_name, ConnectionSettings::section);
    ConnectionSettings settings;
    for (const auto& [key, value] : keys_of(settings))
        *value = stored.value(key, *value);
    return settings;
}

bool write_connection_settings(const ConnectionSettings& settings)
{
    // A copy, because keys_of() needs members that it may change.
    ConnectionSettings written = settings;
    QStringList lines{QString("[%1]").arg(ConnectionSettings::section)};
    for (const auto& [key, value] : keys_of(written))
        lines << key + '=' + *value;
    return write_lines(ConnectionSettings::file_name, lines, FileAccess::owner_only);
}
