/*
 * Provokes failures one after another and checks that each is told in Chinese. A table of cases
 * pairs a step that must fail with the value its message has to repeat, and one loop runs them in
 * order on the connections of the fixture. The cases share m_desk, so one that begins a
 * transaction has to end it before the next runs. The steps after the loop depend on how SQLite
 * behaves and run only on a local database.
 */
#include "platform/database/backup.h"
#include "platform/database/database_fixture.h"

#include <QRegularExpression>

namespace {

using FailureTexts = DatabaseFixture;

/// A failure told in our own words: Chinese, with no Latin word before `given`, which is a value that the caller
/// gave (a name, a path) and after which only that value and the server's or the system's own words may follow.
testing::AssertionResult is_told_in_chinese(const Outcome& outcome, const QString& given = {})
{
    // A step that succeeds is reported too, so a case cannot pass because its failure no longer
    // happens.
    if (!outcome.failed())
        return testing::AssertionFailure() << "it did not fail";
    const QString& text = outcome.error_text;
    // Only the part before the given value is searched for Latin words. If the value is missing,
    // indexOf gives -1 and left(-1) keeps the whole text; the last condition below then rejects it
    // anyway.
    const QString ours = given.isEmpty() ? text : text.left(text.indexOf(given));
    // A single letter is let through; two in a row count as a word.
    static const QRegularExpression latin_word("[A-Za-z]{2,}");
    // A message that begins with the given value has no words of our own before it, so it is
    // rejected as well.
    if (ours.trimmed().isEmpty() || ours.contains(latin_word) || (!given.isEmpty() && !text.contains(given)))
        return testing::AssertionFailure() << text.toStdString();
    return testing::AssertionSuccess();
}

TEST_F(FailureTexts, WhatTheProgramItselfSaysIsChinese)
{
    // The case with more than one row needs both lines, and they are committed so that the
    // rollback in a later case does not take them away.
    ASSERT_TRUE(is_done(add_line(m_desk, 1)) && is_done(add_line(m_desk, 2)) && is_done(m_desk.commit()));
    const bool is_local = m_database.address().is_local();
    DatabaseAddress misnamed = m_database.address();
    misnamed.database = "a'b";
    DatabaseAddress misplaced = m_database.address();
    misplaced.server = "主机:端口";
    const QString nowhere = m_folder.path() + "/缺少/备份";
    // The path is made absolute because the message must contain exactly this text.
    const QString live_file = QDir::current().absoluteFilePath(m_database.address().database + ".sqlite3");

    struct Case {
        const char* what;
        std::function<Outcome()> fails;
        QString given;
    };
    const std::vector<Case> cases{
        {"an empty statement", [&] { return m_desk.execute(""); }},
        {"two statements", [&] { return m_desk.select_rows("select 1; select 2"); }},
        {"a statement with a zero character", [&] { return m_desk.select_rows(QString("select 1") + QChar::Null); }},
        {"one that ends a transaction", [&] { return m_desk.execute("commit"); }},
        {"one that copies to the workstation", [&] { return m_desk.execute("copy line to stdout"); }},
        {"one that takes no values", [&] { return m_desk.execute("create index i on line (id) where id = :a"); }},
        {"a missing value", [&] { return m_desk.select_rows("select id from line where id = :a"); }, ":a"},
        {"an invalid time",
         [&] {
             // February 2024 has 29 days, so this QDate is invalid.
             return m_desk.select_rows("select :a", {{"a", DateTime{QDate(2024, 2, 30)}}});
         },
         ":a"},
        {"a text with a zero character",
         [&] {
             return m_desk.select_rows("select :a", {{"a", QString("a") + QChar::Null}});
         },
         ":a"},
        {"more than one row", [&] { return m_desk.select_row("select id from line"); }},
        {"a statement that runs alone, inside a transaction",
         [&] {
             static_cast<void>(add_line(m_desk, 3));
             const Outcome refused = m_desk.execute_alone("delete from line where id = 3");
             m_desk.rollback();
             return refused;
         }},
        {"an unusable database name", [&] { return Connection().open(misnamed); }, misnamed.database},
        {"an unusable server address", [&] { return Connection().open(misplaced); }, misplaced.server},
        {"no connection", [] { return Connection().select_row("select 1"); }},
        {"a backup into a folder that is not there", [&] { return back_up_database(m_database.address(), nowhere); },
         nowhere},
        {"a backup onto a folder", [&] { return back_up_database(m_database.address(), m_folder.path()); },
         m_folder.path()},
        {"a backup onto the database in use", [&] { return back_up_database(m_database.address(), live_file); },
         live_file},
    };
    for (const Case& one : cases)
        EXPECT_TRUE(is_told_in_chinese(one.fails(), one.given)) << one.what;

    if (!is_local)
        return;
    // SQLite's own sum, which is exact, and a transaction that SQLite gave up by itself.
    ASSERT_TRUE(is_done(m_desk.execute("update line set name = 'x' where id = 1")) && is_done(m_desk.commit()));
    EXPECT_TRUE(is_told_in_chinese(m_desk.select_row("select sum(name) from line")));
    ASSERT_TRUE(is_done(add_line(m_desk, 3)));
    EXPECT_TRUE(m_desk.execute("insert or rollback into line (id) values (3)").failed());
    EXPECT_TRUE(is_told_in_chinese(add_line(m_desk, 4)));
}

} // namespace
