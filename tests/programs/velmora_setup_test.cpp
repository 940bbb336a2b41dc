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
    void TearDown() override { static_cast<void>(drop_database(address)); }

    /// Runs the program for the test's database, unless `arguments` name another, and answers its exit code.
    int run(const QStringList& arguments)
    {
        QStringList all{"--server", address.server, "--database", address.database};
        if (!address.is_local())
            all << "--user" << address.user;
        QProcess program;
        program.start(program_path("velmora-setup"), all + arguments);
        EXPECT_TRUE(program.waitForFinished(120'000) && program.exitStatus() == QProcess::NormalExit);
        complaint = QString::fromUtf8(program.readAllStandardError());
        return program.exitCode();
    }

    void expect_refusal(const QStringList& arguments, const QString& reason)
    {
        SCOPED_TRACE(qPrintable(arguments.join(' ')));
        EXPECT_NE(run(arguments), 0);
        EXPECT_TRUE(complaint.contains(reason) && complaint.count('\n') == 1) << qPrintable(complaint);
    }

    TestFolder folder;
    DatabaseAddress address = TestDatabase::unused_address();
    QString complaint;
};

TEST_F(Setup, MakesAFolderReadyAndLeavesItAloneAfterwards)
{
    ASSERT_EQ(run({".", "--venue", "某宾馆", "--sample"}), 0) << qPrintable(complaint);
    EXPECT_EQ(read_lines("setprint.ini"), QStringList({"", "931", "2800", "", "2800", "2800", "2"}));
    for (const QString& file : QDir().entryList({"dbconfig.ini", "*.sqlite3*"}, QDir::Files))
        EXPECT_FALSE(QFile::permissions(file).testAnyFlags(QFile::ReadGroup | QFile::ReadOther)) << qPrintable(file);

    ASSERT_TRUE(write_lines("setprint.ini", {"mine"}));
    EXPECT_EQ(run({".", "--venue", "另一家"}), 0);
    EXPECT_EQ(run({"second/desk"}), 0);
    expect_refusal({".", "--sample"}, "business rows");
    expect_refusal({".", "--database", "other"}, "dbconfig.ini");

    EXPECT_EQ(read_lines("setprint.ini"), QStringList{"mine"});
    Connection connection;
    ASSERT_TRUE(connection.open(read_connection_settings().address));
    EXPECT_EQ(connection.select_row("select name from unit").value(), Value("某宾馆"));
}

TEST_F(Setup, BadInputGivesOneLineAndLeavesNoDatabase)
{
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

    EXPECT_EQ(Connection::find_database(address).status, Outcome::Status::no_row);
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"notes.sqlite3"});
    EXPECT_EQ(read_lines("notes.sqlite3"), QStringList{QString(200, 'x')});

    if (address.is_local())
        return;
    ConnectionSettings settings{.address = address};
    settings.address.password = "not-this-one";
    ASSERT_TRUE(write_connection_settings(settings));
    expect_refusal({"."}, "authentication failed");
    EXPECT_FALSE(complaint.contains(settings.address.password));
}

} // namespace
