/*
 * Runs the installed velmora-setup as a separate process and judges it by its exit code, its two
 * output streams, the files in the folder and the rows in the database. `run` puts the address of
 * the test's database ahead of a test's own arguments and keeps the output in `complaint` and
 * `report`, which the next run overwrites, so a test checks them first. To look at the result,
 * `open_from` connects through the settings that a folder holds. On SQLite a second workstation
 * falls together with the first, so some checks apply to a server only.
 */
#include "basic/installation/connection_settings.h"
#include "platform/database/installation.h"
#include "platform/system/settings_file.h"
#include "support/programs.h"
#include "support/test_database.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

class Setup : public testing::Test {
protected:
    // Runs before the members are destroyed, so `folder` still exists while the database is
    // dropped. The outcome is ignored because a test may leave no database, as the one for bad
    // input does.
    void TearDown() override { static_cast<void>(drop_database(address)); }

    /// Runs the program for the test's database, unless `arguments` name another, and answers its exit code.
    int run(const QStringList& arguments)
    {
        // The test's own address comes first, so that an option repeated in `arguments` follows it
        // and counts instead: `--database other` ends up after the default one.
        QStringList all{"--server", address.server, "--database", address.database};
        if (!address.is_local())
            all << "--user" << address.user;
        QProcess program;
        program.start(program_path("velmora-setup"), all + arguments);
        // A crash must be told apart here, since `expect_refusal` asks only for an exit code other
        // than 0.
        EXPECT_TRUE(program.waitForFinished(120'000) && program.exitStatus() == QProcess::NormalExit);
        complaint = QString::fromUtf8(program.readAllStandardError());
        report = QString::fromUtf8(program.readAllStandardOutput());
        return program.exitCode();
    }

    /// The folder of a second workstation on the test's database: on SQLite, whose file lies in the working folder, it
    /// can only be the first one again.
    QString second_desk(const QString& first) const { return address.is_local() ? first : "second/desk"; }

    /// Opens `connection` as the program would in the working folder `desk`.
    static void open_from(const QString& desk, Connection& connection)
    {
        // The settings are read without a path, so the working folder of the whole process has to
        // change. It is set back before `opened` is judged: a failed ASSERT returns at once, and
        // later relative paths would then start from `desk`.
        const QString previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(desk));
        const Outcome opened = connection.open(read_connection_settings().address);
        ASSERT_TRUE(QDir::setCurrent(previous));
        ASSERT_TRUE(opened) << qPrintable(desk + ": " + opened.error_text);
    }

    /// The rows of each table that the sample fills, as the settings of `desk` reach them.
    QStringList sample_rows_seen_from(const QString& desk)
    {
        Connection connection;
        open_from(desk, connection);
        QStringList counts;
        for (const char* table :
             {"user_password", "x_single_app_menu", "work_log", "basic_unit", "velmora_fy_dictionary", "qovu_house",
              "qovu_in", "goods", "night_group", "velmora_fyk", "velmora_fyk_bak", "velmora_jz", "velmora_jz_js",
              "velmora_op_js", "unit"}) {
            const RowOutcome found = connection.select_row(QString("select count(*) from %1").arg(table));
            // The table's name goes with its count, as in "goods: 0", so that a failed comparison
            // tells which table differs.
            counts << QString("%1: %2").arg(table, found.value().text());
        }
        return counts;
    }

    /// Only the owner may read what a folder holds of the database: its connection settings and a SQLite file.
    static void expect_kept_from_others(const QString& desk)
    {
        // The last star also takes in the files that SQLite puts beside its database, such as a
        // journal. One of the two flags is enough to fail: mode 0600 passes, 0640 does not.
        for (const QFileInfo& file : QDir(desk).entryInfoList({"dbconfig.ini", "*.sqlite3*"}, QDir::Files))
            EXPECT_FALSE(file.permissions().testAnyFlags(QFile::ReadGroup | QFile::ReadOther))
                << qPrintable(file.filePath());
    }

    // A refusal is a failing exit code and exactly one line on standard error that contains
    // `reason`.
    void expect_refusal(const QStringList& arguments, const QString& reason)
    {
        SCOPED_TRACE(qPrintable(arguments.join(' ')));
        EXPECT_NE(run(arguments), 0);
        EXPECT_TRUE(complaint.contains(reason) && complaint.count('\n') == 1) << qPrintable(complaint);
    }

    TestFolder folder;
    DatabaseAddress address = TestDatabase::unused_address();
    QString complaint;
    QString report;
};

TEST_F(Setup, MakesAFolderReadyAndLeavesItAloneAfterwards)
{
    ASSERT_EQ(run({".", "--venue", "某宾馆", "--sample"}), 0) << qPrintable(complaint);
    EXPECT_EQ(read_lines("setprint.ini"), QStringList({"", "931", "2800", "", "2800", "2800", "2"}));
    expect_kept_from_others(".");

    // One line of its own replaces the seven that the first run wrote, so a later run that wrote
    // the file again would show.
    ASSERT_TRUE(write_lines("setprint.ini", {"mine"}));
    // Another venue name is accepted with exit code 0, yet the name stored by the first run has to
    // stay, as the last check proves.
    EXPECT_EQ(run({".", "--venue", "另一家"}), 0);
    EXPECT_EQ(run({"second/desk"}), 0);
    EXPECT_EQ(run({".", "--sample"}), 0) << qPrintable(complaint);
    expect_refusal({".", "--database", "other"}, "dbconfig.ini");

    EXPECT_EQ(read_lines("setprint.ini"), QStringList{"mine"});
    Connection connection;
    ASSERT_TRUE(connection.open(read_connection_settings().address));
    EXPECT_EQ(connection.select_row("select name from unit").value(), Value("某宾馆"));
}

TEST_F(Setup, ASecondWorkstationFindsTheSampleThereAndLoadsNothingTwice)
{
    ASSERT_EQ(run({"first/desk", "--sample"}), 0) << qPrintable(complaint);
    const QStringList loaded = sample_rows_seen_from("first/desk");

    const QString desk = second_desk("first/desk");
    EXPECT_EQ(run({desk, "--sample"}), 0) << qPrintable(complaint);
    EXPECT_EQ(complaint, "");
    EXPECT_TRUE(report.contains("already holds the sample venue")) << qPrintable(report);
    EXPECT_EQ(sample_rows_seen_from(desk), loaded);
    EXPECT_TRUE(QFile::exists(desk + "/setprint.ini"));
    expect_kept_from_others(desk);
    // An empty password has to be skipped, because `contains` is true of an empty string and the
    // check would fail.
    if (!address.password.isEmpty()) {
        const QString settings = read_lines(desk + "/dbconfig.ini").value_or(QStringList()).join('\n');
        EXPECT_FALSE((report + settings).contains(address.password));
    }
}

// The venue's own rows are never mixed with the sample's, nor is a workstation set up on them as if they were it.
TEST_F(Setup, RefusesTheSampleOverBusinessRowsOfTheVenue)
{
    ASSERT_EQ(run({"first/desk"}), 0) << qPrintable(complaint);
    Connection connection;
    open_from("first/desk", connection);
    ASSERT_TRUE(connection.execute("insert into basic_unit (unit_code, unit_name) values ('01', '箱')"));
    // velmora-setup has a connection of its own and sees the row only once it is committed.
    ASSERT_TRUE(connection.commit());

    const QString desk = second_desk("first/desk");
    expect_refusal({desk, "--sample"}, "the database already holds business rows, so the sample was not loaded");
    // The venue's single unit and still no operator: the refused sample left nothing behind in
    // either table.
    EXPECT_EQ(connection.select_row("select count(*) from basic_unit").value().integer(), 1);
    EXPECT_EQ(connection.select_row("select count(*) from user_password").value().integer(), 0);
    // On SQLite `desk` is the first folder, which has its settings from the first run.
    if (!address.is_local()) {
        EXPECT_FALSE(QFile::exists(desk + "/dbconfig.ini"));
    }
}

TEST_F(Setup, BadInputGivesOneLineAndLeavesNoDatabase)
{
    // Serves two cases: a file where a folder would have to be made for `notes.sqlite3/desk`, and
    // a database called `notes` whose content is no database.
    ASSERT_TRUE(write_lines("notes.sqlite3", {QString(200, 'x')}));
    const std::pair<QStringList, QString> cases[]{
        {{}, "folder"},
        {{".", "--colour"}, "colour"},
        {{"notes.sqlite3/desk"}, "cannot write"},
        {{".", "--server", "127.0.0.1:1"}, "refused"},
        {{".", "--database", "a'b"}, "数据库名称无效"},
        {{".", "--database", "../b"}, "数据库名称无效"},
        {{".", "--server", ".", "--database", "notes"}, "not a database"},
        {{".", "--venue", QString(61, 'x')}, "cannot set up"},
    };
    for (const auto& [arguments, reason] : cases)
        expect_refusal(arguments, reason);

    // After all the refusals no database exists at the test's address, and the working folder
    // holds just the file written above, unchanged.
    EXPECT_EQ(Connection::find_database(address).status, Outcome::Status::no_row);
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"notes.sqlite3"});
    EXPECT_EQ(read_lines("notes.sqlite3"), QStringList{QString(200, 'x')});

    if (address.is_local())
        return;
    ConnectionSettings settings{.address = address};
    // The settings are stored in the working folder, where the run for "." finds the wrong
    // password. The complaint may give the reason but not repeat the password.
    settings.address.password = "not-this-one";
    ASSERT_TRUE(write_connection_settings(settings));
    expect_refusal({"."}, "authentication failed");
    EXPECT_FALSE(complaint.contains(settings.address.password));
}

} // namespace
