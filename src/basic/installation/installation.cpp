#include "basic/installation/installation.h"

#include "basic/installation/sample_bills.h"
#include "platform/database/installation.h"
#include "platform/database/sql_text.h"
#include "platform/system/password.h"
#include "platform/system/settings_file.h"

#include <QDir>
#include <QRegularExpression>

namespace {

/// The SQL files of a folder below database/, in name order, as one script.
QString script_of(const QString& folder)
{
    QString script;
    for (const QFileInfo& entry : QDir(":/database/" + folder).entryInfoList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        if (file.open(QIODevice::ReadOnly))
            script += QString::fromUtf8(file.readAll()) + "\n;\n";
    }
    return script;
}

Outcome add_tables_and_first_rows(Connection& connection, const QString& venue_name)
{
    Outcome outcome = apply_schema(connection, script_of("schema"));
    if (outcome)
        outcome =
            connection.execute("insert into yname (yname) select '夜总会' where not exists (select 1 from yname)");
    if (outcome)
        outcome = connection.execute("insert into unit (code, name) values ('01', :name) on conflict do nothing",
                                     {{"name", venue_name}});
    return outcome;
}

/// Done when the database holds rows of the venue's business, no_row when it holds none.
Outcome find_business_rows(Connection& connection)
{
    for (const char* rows : {"basic_unit", "velmora_fy_dictionary", "night_group", "velmora_fyk", "velmora_fyk_bak",
                             "velmora_jz", "velmora_jz_js", "velmora_op_js", "qovu_jz", "qovu_house", "qovu_in",
                             "user_password where userid <> 'system'"}) {
        const RowOutcome found = connection.select_row(QString("select 1 from %1 limit 1").arg(rows));
        if (found.status != Outcome::Status::no_row)
            return found;
    }
    return {Outcome::Status::no_row};
}

/// Done when the database holds the sample venue: all of these rows of it, which a venue's own work does not write.
/// Once a venue has made them its own, by renaming the cashiers or the first beer, it no longer counts as the sample.
Outcome find_the_sample(Connection& connection)
{
    for (const char* row : {"user_password where userid = 'wangfang' and username = '王芳'",
                            "user_password where userid = 'liming' and username = '李明'",
                            "user_password where userid = 'zhangli' and username = '张丽'",
                            "velmora_fy_dictionary where item_iden = '010101' and fy_name = '纯生啤酒'",
                            "qovu_in where iden = 80001 and name = '陈建国'"}) {
        const RowOutcome found = connection.select_row(QString("select 1 from %1").arg(row));
        if (!found)
            return found;
    }
    return {};
}

/// The values of the `:days_ago_N_at_HHMM` placeholders in `script`.
Arguments times_named_in(const QString& script, QDate today)
{
    static const QRegularExpression form(R"(:(days_ago_(\d+)_at_(\d{4}))\b)");
    Arguments times;
    for (const QRegularExpressionMatch& match : form.globalMatch(script)) {
        const DateTime time{today.addDays(-match.captured(2).toInt()), QTime::fromString(match.captured(3), "hhmm")};
        times.push_back({match.captured(1), time});
    }
    return times;
}

/// The values of the `:password_of_ID` placeholders in `script`: each a hash of `password` with a salt of its own, so
/// that the table does not show which operators share a password.
Arguments passwords_named_in(const QString& script, const QString& password)
{
    static const QRegularExpression form(R"(:(password_of_\w+)\b)");
    Arguments hashes;
    for (const QRegularExpressionMatch& match : form.globalMatch(script))
        hashes.push_back({match.captured(1), Password::hash(password)});
    return hashes;
}

/// Sets `was_there` when the database holds the sample already, and then adds nothing.
Outcome add_sample_rows(Connection& connection, const QString& operator_password, bool& was_there)
{
    // Two workstations set up at once: the second one finds the sample of the first.
    if (Outcome locked = connection.lock("sample"); !locked)
        return locked;
    if (const Outcome business = find_business_rows(connection); business.status != Outcome::Status::no_row) {
        if (business.failed())
            return business;
        const Outcome sample = find_the_sample(connection);
        if (sample.failed())
            return sample;
        if (!sample)
            return Outcome::failure("the database already holds business rows, so the sample was not loaded");
        was_there = true;
        return {};
    }
    const RowOutcome now = connection.now();
    if (!now)
        return now;

    const QString script = script_of("sample");
    Arguments arguments = times_named_in(script, now.value().time().date);
    for (Argument& hash : passwords_named_in(script, operator_password))
        arguments.push_back(std::move(hash));
    for (const SqlTokens& statement : split_sql(tokenize_sql(script), u";")) {
        if (Outcome outcome = connection.execute(join_sql(statement), arguments); !outcome)
            return outcome;
    }
    return add_sample_bills(connection, now.value().time());
}

SampleOutcome fill_database(const ConnectionSettings& settings, const QString& venue_name, bool with_sample)
{
    Connection connection;
    Outcome outcome = connection.open(settings.address);
    if (outcome)
        outcome = install_schema(connection, venue_name);
    if (outcome && with_sample)
        return load_sample(connection, settings.initial_operator_password);
    return {outcome};
}

Outcome unwritten(const QString& file)
{
    return Outcome::failure("cannot write " + QDir().absoluteFilePath(file));
}

} // namespace

Outcome install_schema(Connection& connection, const QString& venue_name)
{
    return connection.conclude(add_tables_and_first_rows(connection, venue_name));
}

SampleOutcome load_sample(Connection& connection, const QString& operator_password)
{
    bool was_there = false;
    const Outcome outcome = connection.conclude(add_sample_rows(connection, operator_password, was_there));
    return {outcome, was_there && outcome};
}

Outcome write_missing_settings(const ConnectionSettings& settings)
{
    // Printer, paper length and paper width for invoices, the same for ledger pages, and which is the default.
    const QStringList printers{"", "931", "2800", "", "2800", "2800", "2"};
    const QString printer_file = "setprint.ini";
    if (!QFile::exists(printer_file) && !write_lines(printer_file, printers))
        return unwritten(printer_file);
    if (!QFile::exists(ConnectionSettings::file_name) && !write_connection_settings(settings))
        return unwritten(ConnectionSettings::file_name);
    return {};
}

SampleOutcome set_up_workstation(const ConnectionSettings& settings, const QString& venue_name, bool with_sample)
{
    Outcome found = Connection::find_database(settings.address);
    if (found.failed())
        return {found};

    bool is_ours = false;
    if (!found) {
        Outcome created = create_database(settings.address);
        is_ours = bool(created);
        // Another workstation may have created it in the meantime.
        if (!created && !Connection::find_database(settings.address))
            return {created};
    }

    const SampleOutcome filled = fill_database(settings, venue_name, with_sample);
    const Outcome outcome = filled ? write_missing_settings(settings) : Outcome(filled);
    if (!outcome && is_ours)
        static_cast<void>(drop_database(settings.address));
    return {outcome, filled.was_there && outcome};
}
