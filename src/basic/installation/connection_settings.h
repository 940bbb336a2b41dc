#pragma once

#include "platform/database/connection.h"

/// What the connection file in the working folder holds. The members start as the defaults of its keys.
struct ConnectionSettings {
    static constexpr const char* file_name = "dbconfig.ini";
    static constexpr const char* section = "数据库连接";

    DatabaseAddress address{.database = "brantovix_vesk", .user = "postgres"};
    QString initial_operator_password = "1"; ///< the administrator's first password, and what a reset sets
};

/// A missing file, section or key gives the default.
ConnectionSettings read_connection_settings();
/// Replaces the file with one that only its owner can read.
[[nodiscard]] bool write_connection_settings(const ConnectionSettings& settings);
