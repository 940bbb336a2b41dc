/*
 * Writes settings files, reads them back as lines or as a section, and checks the bytes on disk. A
 * write that fails must answer false and leave the old file as it was.
 */
#include "platform/system/settings_file.h"
#include "platform/values/gbk.h"
#include "support/printers.h"
#include "support/small_file_system.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsFile, IsWrittenAsGbkWithCrLfWholeOrNotAtAll)
{
    const TestFolder folder;
    EXPECT_FALSE(read_lines("a.ini"));
    const QStringList lines{"", "中", ""};
    ASSERT_TRUE(write_lines("a.ini", lines, FileAccess::owner_only));

    QFile file("a.ini");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In GBK 中 is D6 D0. Each line ends in CR LF, the empty ones too, so three lines give three
    // line ends.
    EXPECT_EQ(file.readAll(), "\r\n\xD6\xD0\r\n\r\n");
    EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));

    // A line break inside a line, a character that GBK lacks and a missing folder each refuse the
    // write.
    EXPECT_FALSE(write_lines("a.ini", {"two\nlines"}));
    EXPECT_FALSE(write_lines("a.ini", {"한"}));
    EXPECT_FALSE(write_lines("missing/a.ini", lines));
    EXPECT_EQ(read_lines("a.ini"), lines);
}

TEST(SettingsFile, AWriteThatFindsTheDiskFullLeavesTheOldFile)
{
    const TestFolder folder;
    if (!SmallFileSystem::is_possible())
        GTEST_SKIP() << "mounting a small file system needs root";
    const SmallFileSystem disk("small", 16);
    const QString file = disk.path("user.ini");
    ASSERT_TRUE(write_lines(file, {"[login]", "user=liming"}));
    // Filled only after the first write, so that there is an old file to lose.
    disk.fill();

    EXPECT_FALSE(write_lines(file, {"user=wangfang"}));
    EXPECT_FALSE(write_setting(file, "login", "user", "wangfang"));
    EXPECT_FALSE(write_lines(disk.path("new.ini"), {"user=wangfang"}));
    EXPECT_EQ(read_lines(file), QStringList({"[login]", "user=liming"}));
    EXPECT_EQ(QDir(disk.path({})).entryList(QDir::Files), QStringList({"filler", "user.ini"}));
}

TEST(SettingsFile, ASectionIsFoundInEitherEncoding)
{
    const TestFolder folder;
    const QString text = "[数据库]\r\n Database = 夜总会 \r\n;user=x\npassword=a=b;c\nempty=\n[other]\nuser=y";
    for (const QByteArray& bytes : {to_gbk(text), text.toUtf8(), (QChar(QChar::ByteOrderMark) + text).toUtf8()}) {
        QFile file("a.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) && file.flush());

        const SettingsSection section("a.ini", "数据库");
        EXPECT_EQ(section.value("DATABASE"), "夜总会");
        // Only the first equals sign divides key from value, and a semicolon inside a value starts
        // no comment.
        EXPECT_EQ(section.value("password"), "a=b;c");
        EXPECT_EQ(section.value("empty", "fallback"), "");
        // In this section user is commented out, and the one in [other] must not be found.
        EXPECT_EQ(section.value("user", "fallback"), "fallback");
    }
}

} // namespace
