/*
 * Backs up a database into a file, and checkpoints the database of an open connection.
 * back_up_database() refuses a target that belongs to the live database or is not a file. It then
 * has SQLite's backup interface or `pg_dump` write a draft, and renames the draft to the target
 * only after success, so a failed backup leaves an earlier one as it was.
 */
#include "platform/database/backup.h"

#include "platform/database/driver.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <filesystem>

namespace {

using SqliteFile = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;

// One limit for waiting on locks, in the unit that both SQLite's busy timeout and the option of
// `pg_dump` take.
constexpr int patience_in_milliseconds = std::chrono::milliseconds(lock_patience).count();

std::filesystem::path file_path(const QString& path)
{
    return QFileInfo(path).filesystemAbsoluteFilePath();
}

/// Sees through links. Any file with a log beside it is a database in use, whose log would spoil the copy.
bool belongs_to_live_database(const DatabaseAddress& address, const QString& path)
{
    // For a database "shop.db" and the suffix "-wal", the path is compared with "shop.db-wal".
    // Equal names match even when no such file exists; equivalent() finds other names of the same
    // file, and with an error code it answers false for a missing file instead of throwing.
    const auto is_target = [&](const char* suffix) {
        const auto live = file_path(sqlite_file_of(address) + suffix);
        std::error_code missing;
        return live == file_path(path) || std::filesystem::equivalent(live, file_path(path), missing);
    };
    return QFile::exists(path + "-wal") || std::ranges::any_of(std::array{"", "-wal", "-shm", "-journal"}, is_target);
}

SqliteFile open_sqlite_file(const QString& path)
{
    sqlite3* handle = nullptr;
    // Without the flag for creating, a missing file is an error and not a new, empty database.
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it gets its owner first and
    // the reset below closes it.
    SqliteFile file(handle, sqlite3_close_v2);
    if (opened != SQLITE_OK)
        file.reset();
    return file;
}

Outcome copy_sqlite(const DatabaseAddress& address, const QString& path)
{
    const SqliteFile source = open_sqlite_file(sqlite_file_of(address));
    const SqliteFile copy = open_sqlite_file(path);
    if (!source || !copy)
        return Outcome::failure("无法打开数据库或其备份文件");
    sqlite3_busy_timeout(source.get(), patience_in_milliseconds);

    // Null means that the backup could not begin; `copied` then becomes SQLITE_ERROR, and
    // sqlite3_backup_finish() accepts the null.
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
    // All pages in one step read one snapshot; smaller steps would start again after each write of another connection.
    const int copied = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
    sqlite3_backup_finish(backup);
    // A step that has copied the last page answers SQLITE_DONE; SQLITE_OK would mean that pages
    // remain.
    if (copied != SQLITE_DONE)
        return Outcome::failure(sqlite3_errstr(copied));
    // The copy stands alone, without a log beside it.
    if (sqlite3_exec(copy.get(), "pragma journal_mode = delete", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Outcome::failure(QString::fromUtf8(sqlite3_errmsg(copy.get())));
    return {};
}

Outcome dump_postgresql(const DatabaseAddress& address, const QString& path)
{
    const auto server = endpoint_of(address);
    if (!server)
        return server.error();
    // Every user of the machine can read a command line, so the login goes through the environment.
    const std::pair<const char*, QString> login[] = {{"PGHOST", server->host},         {"PGPORT", server->port},
                                                     {"PGDATABASE", address.database}, {"PGUSER", address.user},
                                                     {"PGPASSWORD", address.password}, {"PGCONNECT_TIMEOUT", "5"}};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An empty field is left out, so `pg_dump` uses what the inherited environment or its own
    // default gives for it.
    for (const auto& [name, value] : login) {
        if (!value.isEmpty())
            environment.insert(name, value);
    }

    QProcess dump;
    dump.setProcessEnvironment(environment);
    // With "--no-password" a missing password makes the program fail instead of waiting for input
    // that nobody can give.
    dump.start("pg_dump", {"--format=custom", "--no-password", "--file=" + path,
                           "--lock-wait-timeout=" + QString::number(patience_in_milliseconds)});
    // The wait has no time limit, since a dump takes as long as the data needs. It also ends with
    // false when the program could not be started.
    if (!dump.waitForFinished(-1) || dump.exitStatus() != QProcess::NormalExit)
        return Outcome::failure("无法运行备份程序 pg_dump: " + dump.errorString());
    // An exit code other than 0 is a failure, and what the program wrote to its error output
    // becomes the message.
    return dump.exitCode() == 0 ? Outcome() : Outcome::failure(QString::fromLocal8Bit(dump.readAllStandardError()));
}

} // namespace

Outcome back_up_database(const DatabaseAddress& address, const QString& path)
{
    if (belongs_to_live_database(address, path))
        return Outcome::failure("此文件属于正在使用的数据库: " + path);
    const QFileInfo target(path);
    // A target that does not exist yet is accepted, while a directory, for example, is refused
    // before a draft is made.
    if (target.exists() && !target.isFile())
        return Outcome::failure("不是文件: " + path);

    // The draft lies in the target's own directory, because a rename cannot move a file to another
    // file system.
    QTemporaryFile draft(target.absolutePath() + "/.backup-XXXXXX");
    if (!draft.open())
        return Outcome::failure("无法在此处写备份文件: " + path + ": " + draft.errorString());
    const QString draft_path = draft.fileName();
    // Closing leaves the empty file in place, which open_sqlite_file() needs. The object removes
    // the draft when it is destroyed, so the early return below leaves none behind; after a
    // successful rename nothing is left under the draft's name.
    draft.close();
    Outcome written = address.is_local() ? copy_sqlite(address, draft_path) : dump_postgresql(address, draft_path);
    if (!written)
        return written;

    std::error_code error;
    // The rename replaces an existing backup.
    std::filesystem::rename(file_path(draft_path), file_path(path), error);
    return error ? Outcome::failure("无法写入备份文件: " + path + ": " + QString::fromStdString(error.message()))
                 : Outcome();
}

Outcome checkpoint(Connection& connection)
{
    if (!connection.address().is_local())
        return connection.execute_alone("checkpoint");
    const RowOutcome blocked = connection.select_row("pragma wal_checkpoint(truncate)");
    if (blocked && blocked.value().integer() != 0)
        return Outcome::failure("日志正被其他连接使用");
    return blocked;
}
