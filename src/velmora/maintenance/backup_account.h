#pragma once

#include "basic/installation/connection_settings.h"
#include "platform/system/settings_file.h"

/// The account with which the backup utility logs in. The ODBC data source takes the same password.
struct BackupAccount {
    QString user;
    QString password;
};

inline BackupAccount read_backup_account()
{
    const SettingsSection stored(ConnectionSettings::file_name, ConnectionSettings::section);
    return {stored.value("backup_user_id", "DBA"), stored.value("backup_password", "wvq")};
}
