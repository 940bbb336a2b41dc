#pragma once

#include "platform/database/connection.h"

/// Stands for the server in the address of an ODBC data source. No host can be named so.
inline const QString odbc_server = QStringLiteral("ODBC:");

/// The address of one of the workstation's ODBC data sources. A connection to it runs statements and transactions
/// as its server understands them, and refuses Connection::lock(), for which ODBC has no means.
inline DatabaseAddress odbc_address(const QString& data_source, const QString& user, const QString& password)
{
    return {odbc_server, data_source, user, password};
}
