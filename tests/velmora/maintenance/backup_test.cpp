/*
 * Checks the backup windows and back_up_database by restoring what they wrote and by looking at
 * the files that a failure leaves. One test backs up while a second thread keeps posting. Others
 * put shell scripts in front on the search path, so that the arguments and return codes of pg_dump
 * and dbbackup can be examined. Paths and ini files are relative to the current directory.
 */
#include "platform/database/backup.h"

#include "platform/database/installation.h"
#include "platform/system/settings_file.h"
#include "programs/common/libraries.h"
#include "support/books.h"
#include "support/small_file_system.h"
#include "support/test_database.h"
#include "support/window_test.h"

#include <QScopeGuard>

#include <atomic>
#include <thread>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Changes two tables in each transaction, so that the books balance only between transactions.
void keep_posting(const std::stop_token& stop, const DatabaseAddress& address, std::atomic<int>& commits)
{
    // A session of its own keeps the uncommitted changes apart from the connection that the
    // windows use.
    Connection other;
    ASSERT_TRUE(other.open(address));
    // A stop request is looked at only between transactions, so it does not break one off halfway.
    while (!stop.stop_requested()) {
        ASSERT_TRUE(other.execute("update qovu_jz set jl_iden = jl_iden + 1 where in_iden = 1"));
        ASSERT_TRUE(other.execute("update velmora_fyk_bak set dj_iden = dj_iden + 1 where in_iden = 1"));
        ASSERT_TRUE(other.execute("update velmora_jz_js set dj_iden = dj_iden + 1 where in_iden = 1"));
        ASSERT_TRUE(other.commit());
        // Counted after the commit, so whoever sees the number rise knows that a whole transaction
        // went through.
        ++commits;
    }
}

class Backup : public WindowTest {
protected:
    Backup() { register_libraries(); }

    /// Restores as the README says, and checks the books of what comes back.
    void expect_sound_backup(const QString& file)
    {
        const TestDatabase restored;
        const DatabaseAddress& there = restored.address();
        if (there.is_local()) {
            // QFile::copy does not overwrite, so the new database has to make room for the file
            // first.
            ASSERT_TRUE(drop_database(there));
            ASSERT_TRUE(QFile::copy(file, there.database + ".sqlite3"));
        } else {
            // In a single transaction pg_restore gives up at the first error, so an exit code of 0
            // means that everything came back.
            ASSERT_EQ(
                QProcess::execute("pg_restore", {"--no-owner", "--single-transaction", "-d", there.database, file}), 0);
        }
        Connection connection;
        ASSERT_TRUE(connection.open(there));
        EXPECT_THAT(book_violations(connection), IsEmpty());
        // Empty tables could balance too, so the number of rows is compared with the live
        // database. The writer only updates rows, which keeps that number steady.
        const QString lines = "select count(*) from velmora_fyk_bak";
        EXPECT_THAT(rows(lines), ElementsAre(connection.select_row(lines).value().text()));
    }

    /// Puts a shell script of that name first on the search path, for as long as the answer lives.
    static auto stand_in(const QString& program, const QByteArray& script)
    {
        // The script is fully written and closed when this object goes out of scope, so it can be
        // run only after the function has returned.
        QFile file(program);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script);
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QDir::currentPath().toLocal8Bit() + ':' + path);
        // The caller has to keep the guard in a variable, since dropping it puts the old path back
        // at once.
        return qScopeGuard([path] { qputenv("PATH", path); });
    }

    QString run_utility(const QString& path)
    {
        fill("sle_1", path);
        click("cb_2");
        // The button is disabled while the utility runs, so its return marks the end, after which
        // st_1 holds the outcome.
        EXPECT_TRUE(QTest::qWaitFor([this] { return control("cb_2").isEnabled(); }, 60'000));
        return text_of("st_1");
    }
};

TEST_F(Backup, TakenWhileAnotherWorkstationWritesRestoresToBalancedBooks)
{
    load_sample_venue();
    QDir().mkdir("it's 备份");
    open("w_backup_sqlserver2000");
    click("cb_2");
    EXPECT_EQ(focused(), "sle_1");
    expect_path_question("it's 备份");
    click("cb_1");
    screenshot("w_backup_sqlserver2000");

    std::atomic<int> commits = 0;
    // Declared after the counter, so that the thread is stopped and joined before the counter is
    // destroyed.
    const std::jthread writer(keep_posting, address(), std::ref(commits));
    for (int round = 0; round < 2; ++round) {
        // Waiting for a new commit in each round proves that the writer is at work. The second
        // round also has to replace the file of the first.
        ASSERT_TRUE(QTest::qWaitFor([&, before = commits.load()] { return commits > before; }, 60'000));
        expect_box("提示", "备份成功!");
        click("cb_2");
        expect_sound_backup("it's 备份/backup");
    }
    // Hidden files are listed too, so a leftover working file would be noticed.
    EXPECT_THAT(QDir("it's 备份").entryList(QDir::Files | QDir::Hidden), ElementsAre("backup"));
}

TEST_F(Backup, AFailureLeavesEveryFileAsItWas)
{
    // Only the first line counts, and only its first "path=" is cut off, which leaves
    // "nowhere/path=x".
    ASSERT_TRUE(write_lines("backup_path.ini", {"path=nowhere/path=x", "path=second"}));
    open("w_backup_sqlserver2000");
    EXPECT_EQ(text_of("sle_1"), "nowhere/path=x");
    expect_box("提示", "备份失败!");
    click("cb_2");
    EXPECT_FALSE(control("cb_2").isEnabled());

    const QString live = address().database + ".sqlite3";
    // A link to the current directory gives the live files a second name, so comparing path texts
    // would not be enough to recognise them.
    ASSERT_TRUE(QFile::link(".", "here"));
    if (address().is_local()) {
        // The targets are the open database, its two SQLite side files, one of them reached
        // through the link, and a directory.
        for (const QString& target : QStringList{live, live + "-wal", "here/" + live + "-shm", "here"})
            EXPECT_FALSE(back_up_database(address(), target)) << qPrintable(target);
    }

    // Notes its arguments and the password from its environment, then fails. The target is an
    // existing file of two lines, which must still be there afterwards.
    const auto failing = stand_in("pg_dump", "echo \"$@\" >arguments; echo \"$PGPASSWORD\" >password; exit 1");
    EXPECT_FALSE(back_up_database({"localhost", "x", "me", "secret"}, "backup_path.ini"));
    EXPECT_EQ(read_lines("backup_path.ini")->size(), 2);
    EXPECT_THAT(*read_lines("password"), ElementsAre("secret"));
    // The password travels in the environment, because a command line can be read by other users
    // of the machine.
    EXPECT_THAT(*read_lines("arguments"), ElementsAre(testing::Not(Includes("secret"))));
    EXPECT_THAT(QDir().entryList({".backup*"}, QDir::Files | QDir::Hidden), IsEmpty());
}

TEST_F(Backup, GoesIntoTheFolderLastChosen)
{
    QDir().mkdir("safe");
    when_opened("w_backup", [this] {
        expect_box("提示信息", "备份失败!");
        click("cb_2");
        expect_path_question("safe");
        click("cb_1");
        // A path question left without an answer keeps the folder chosen before, as the restored
        // file from "safe" shows.
        expect_path_question(std::nullopt);
        click("cb_1");
        screenshot("w_backup");
        expect_box("提示信息", "备份完成！");
        click("cb_2");
        click("cb_3");
    });
    open_window("w_backup");
    expect_sound_backup("safe/" + address().database + ".backup");
}

TEST_F(Backup, TheUtilityGetsWholeArgumentsAndItsEndIsShown)
{
    // The password holds a blank and quotation marks, which would split or change the argument if
    // it passed through a shell or were joined into one line.
    ASSERT_TRUE(write_lines("dbconfig.ini", {"[数据库连接]", R"(backup_password=a" b")"}));
    when_opened("w_backup_x", [this] {
        expect_box("提示", "请给出备份路径!");
        click("cb_2");
        // There is no dbbackup on the path yet, so this run shows the message for a program that
        // cannot be started.
        EXPECT_THAT(run_utility("0"), Includes("无法启动"));

        // The fourth argument is the path, and the pattern ? matches a single character. A path of
        // "5" thus makes the script exit with 5, while a longer one matches nothing and ends with
        // 0.
        const auto utility = stand_in("dbbackup", "printf '%s\\n' \"$@\" >arguments; case $4 in ?) exit $4;; esac");
        EXPECT_EQ(run_utility(R"(-x "y" z")"), "备份成功!");
        // A path that begins with a hyphen gets "./" in front, so that the utility does not read
        // it as an option.
        EXPECT_THAT(*read_lines("arguments"), ElementsAre("-c", R"(UID=DBA;PWD=a" b")", "-y", R"(./-x "y" z")"));
        EXPECT_EQ(run_utility("1"), "备份失败，请重新登陆后再试!");
        EXPECT_EQ(run_utility("5"), "备份失败，备份程序的返回码为 5");
        EXPECT_THAT(run_utility("9"), Includes("3.磁盘空间不够"));
        screenshot("w_backup_x");
        click("cb_3");
    });
    open_window("w_backup_x");
    // The path of the last run is remembered although that run failed.
    EXPECT_THAT(*read_lines("backup_path.ini"), ElementsAre("path=9"));
}

TEST_F(Backup, APathThatCannotBeRememberedIsTold)
{
    if (!SmallFileSystem::is_possible())
        GTEST_SKIP() << "mounting a small file system needs root";
    const SmallFileSystem disk("small", 16);
    ASSERT_TRUE(write_lines(disk.path("backup_path.ini"), {"path=old"}));
    // Through the link the program's relative file name leads to the full disk.
    ASSERT_TRUE(QFile::link(disk.path("backup_path.ini"), "backup_path.ini"));
    disk.fill();
    const auto utility = stand_in("dbbackup", "exit 0");
    when_opened("w_backup_x", [this] {
        // The backup itself succeeds, so this message comes in addition to the one about success.
        expect_box("提示", "无法写入文件backup_path.ini(磁盘已满或没有写入权限),本次的备份路径未能记住!");
        EXPECT_EQ(run_utility("new"), "备份成功!");
        click("cb_3");
    });
    open_window("w_backup_x");
    EXPECT_THAT(*read_lines("backup_path.ini"), ElementsAre("path=old"));
}

} // namespace
