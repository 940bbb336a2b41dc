#pragma once

#include <QString>

// The workstation's store of named texts, under keys such as "HKEY_LOCAL_MACHINE\Software\ODBC".
// It is the file registry.ini in the working folder.

/// Creates the key when it is missing.
[[nodiscard]] bool set_registry_value(const QString& key, const QString& name, const QString& value);
/// Removes the key with all that lies under it, if it is there.
void delete_registry_key(const QString& key);
