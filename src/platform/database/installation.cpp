#include "platform/database/installation.h"

#include "platform/database/driver.h"
#include "platform/database/table_definition.h"

#include <QFile>
#include <QRegularExpression>

namespace {

/// Connects to the database that every PostgreSQL server has, from which the others are made and found.
Outcome open_server(Connection& connection, DatabaseAddress address)
{
    address.database = "postgres";
    return connection.open(address);
}

/// `command` holds "%1" for the database's name, which cannot be bound and is therefore checked beforehand.
Outcome command_server(const DatabaseAddress& address, const QString& command)
{
    Connection server;
    if (Outcome opened = open_server(server, address); !opened)
        return opened;
    return server.execute_alone(command.arg('"' + address.database + '"'));
}

Outcome file_failure(const QFile& file)
{
    return Outcome::failure(file.errorString() + ": " + file.fileName());
}

Outcome remove_sqlite_files(const DatabaseAddress& address)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        QFile file(sqlite_file_of(address) + suffix);
        if (file.exists() && !file.remove())
            return file_failure(file);
    }
    return {};
}

Outcome create_sqlite_file(const DatabaseAddress& address)
{
    // It holds the operators' password hashes, like the settings beside it. SQLite gives its -wal and -shm files
    // the same permissions.
    QFile file(sqlite_file_of(address));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return file_failure(file);
    file.close();

    // The first connection writes the header.
    Outcome opened = Connection().open(address);
    if (!opened)
        static_cast<void>(remove_sqlite_files(address));
    return opened;
}

/// PostgreSQL has no `if not exists` for views, and replacing one would disturb the other workstations.
Outcome create_postgresql_view(Connection& connection, const SqlTokens& tokens)
{
    constexpr std::size_t name = 5; // after "create view if not exists"
    const SqlTokens definition = slice_sql(tokens, name, tokens.size());
    const RowOutcome found = connection.select_row("select to_regclass(:name) is not null",
                                                   {{"name", join_sql(slice_sql(definition, 0, 1))}});
    if (!found || found.value().integer() != 0)
        return found;
    return connection.execute("create view " + join_sql(definition));
}

Outcome apply_statement(Connection& connection, const SqlTokens& tokens)
{
    const bool is_local = connection.address().is_local();
    if (!is_local && find_sql(tokens, {u"create", u"view", u"if", u"not", u"exists"}) == 0)
        return create_postgresql_view(connection, tokens);
    const auto table = TableDefinition::parse(tokens);
    if (!table)
        return connection.execute(join_sql(tokens));

    for (const QString& sql : is_local ? table->for_sqlite() : table->for_postgresql()) {
        if (Outcome outcome = connection.execute(sql); !outcome)
            return outcome;
    }
    return {};
}

} // namespace

bool is_valid_database_name(const QString& name)
{
    static const QRegularExpression form(R"(\A[\p{L}\p{N}_][\p{L}\p{N}_. -]*(?<! )\z)");
    constexpr qsizetype longest_name = 63;
    return name.toUtf8().size() <= longest_name && form.match(name).hasMatch();
}

Outcome check_database_name(const QString& name)
{
    return is_valid_database_name(name) ? Outcome() : Outcome::failure("数据库名称无效: " + name);
}

Outcome Connection::find_database(const DatabaseAddress& address)
{
    if (Outcome named = check_database_name(address.database); !named)
        return named;
    if (address.is_local()) {
        Outcome outcome;
        outcome.status = QFile::exists(sqlite_file_of(address)) ? Outcome::Status::done : Outcome::Status::no_row;
        return outcome;
    }
    // A workstation's login may be admitted to its own database only, so that is tried first.
    Connection connection;
    Outcome opened = connection.open(address);
    if (opened)
        connection.leave_to_next_open();
    if (opened || !open_server(connection, address))
        return opened;
    return connection.select_row("select 1 from pg_database where datname = :name", {{"name", address.database}});
}

Outcome create_database(const DatabaseAddress& address)
{
    if (Outcome named = check_database_name(address.database); !named)
        return named;
    return address.is_local()
               ? create_sqlite_file(address)
               : command_server(address, "create database %1 template template0 encoding 'UTF8' locale 'C'");
}

Outcome drop_database(const DatabaseAddress& address)
{
    if (Outcome named = check_database_name(address.database); !named)
        return named;
    forget_spare_login();
    return address.is_local() ? remove_sqlite_files(address)
                              : command_server(address, "drop database if exists %1 with (force)");
}

Outcome apply_schema(Connection& connection, const QString& script)
{
    // Two workstations may be set up at the same moment.
    if (Outcome locked = connection.lock("schema"); !locked)
        return locked;
    for (const SqlTokens& tokens : split_sql(tokenize_sql(script), u";")) {
        if (Outcome outcome = apply_statement(connection, tokens); !outcome)
            return outcome;
    }
    return {};
}
