/*
 * Starts the program up to its login window and tries the ways in and out of it. A successful
 * login sets the operator's globals and writes the name to user.ini, which the next start offers
 * again. Other tests take away what the login relies on: disk space, the administrator's account
 * or the system name.
 */
#include "platform/system/settings_file.h"
#include "support/small_file_system.h"
#include "velmora/program_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString refused = "验证登录有错(请与系统管理员联系).";

class Login : public ProgramTest {
protected:
    // Can be used several times in one test. Each call is a new start, while the database and the
    // ini files carry over.
    void at_the_login(std::function<void()> steps)
    {
        when_opened("w_login", std::move(steps));
        start();
    }
};

TEST_F(Login, RefusesWrongEntriesAsOftenAsTheyComeAndRemembersTheOperator)
{
    sql("insert into user_password (userid, username, password) values ('liming', '李明', 'Ab'), ('none', '无', null)");
    sql("insert into app (code) values ('07')");
    at_the_login([this] {
        // Blank entries get a message of their own. The others share one answer, which does not
        // tell whether the name or the password was wrong. Letter case and a blank at the end
        // count in a password, an account with a null password admits nobody, and quotes in a name
        // are plain data.
        const std::tuple<QString, QString, QString> attempts[]{
            {" ", "Ab", "不能为空."},    {"liming", " ", "不能为空."}, {"liming", "ab", refused},
            {"liming", "Ab ", refused},  {"none", "1", refused},       {"system", "1", refused},
            {"' or ''='", "Ab", refused}};
        for (const auto& [id, password, message] : attempts) {
            expect_box("提示", message);
            enter_login(id, password);
            EXPECT_EQ(focused(), "sle_userid");
            EXPECT_EQ(globals().gstruserid, "");
        }
        fail_statement("password from user_password");
        expect_box("提示", "提取操作员数据失败,可能的原因是:\r\nrehearsed failure");
        // The entries are right, but an account that cannot be read must not let anyone in.
        enter_login("liming", "Ab");
        EXPECT_EQ(globals().gstruserid, "");
        // Unlike the password, the name is accepted in any letter case, and user.ini gets it as
        // "liming".
        enter_login("LiMing", "Ab");
    });
    EXPECT_EQ(globals().gtrusername, "李明");
    EXPECT_EQ(read_lines("user.ini"), QStringList{"user=liming"});

    at_the_login([this] {
        // The remembered name comes selected, so typing replaces it.
        EXPECT_EQ(control<QLineEdit>("sle_userid").selectedText(), "liming");
        EXPECT_EQ(control<QLineEdit>("sle_password").echoMode(), QLineEdit::Password);
        click("sle_password");
        type("Ab");
        EXPECT_EQ(control<QLineEdit>("sle_password").text(), "Ab") << "a click selects the whole field, as Tab does";
        click("cb_2");
    });
}

TEST_F(Login, AFullDiskKeepsTheLastOperatorAsItWasAndOnlyALossIsTold)
{
    if (!SmallFileSystem::is_possible())
        GTEST_SKIP() << "mounting a small file system needs root";
    const SmallFileSystem disk("small", 16);
    // Through the link the program's user.ini lies on the disk that is filled next.
    ASSERT_TRUE(write_lines(disk.path("user.ini"), {"user=liming"}) && QFile::link(disk.path("user.ini"), "user.ini"));
    disk.fill();
    sql("insert into user_password (userid, username, password) values ('amy', '艾米', 'Ab'), ('liming', '李明', "
        "'Ab')");
    sql("insert into app (code) values ('07')");

    at_the_login([this] {
        expect_box("提示", "无法写入文件user.ini(磁盘已满或没有写入权限),下次启动不会显示本次登录的操作员!");
        enter_login("amy", "Ab");
    });
    EXPECT_EQ(globals().gtrusername, "艾米") << "only a convenience fails";
    // The failed write must not cut the old file short.
    EXPECT_EQ(read_lines("user.ini"), QStringList{"user=liming"});

    // The file already offers this operator: nothing is lost, and nothing is told.
    at_the_login([this] { enter_login("liming", "Ab"); });
    EXPECT_EQ(globals().gtrusername, "李明");
    EXPECT_EQ(read_lines("user.ini"), QStringList{"user=liming"});
}

TEST_F(Login, EveryOtherWayOutEndsTheProgram)
{
    const std::function<void()> ways_out[]{
        [this] { click("cb_2"); },
        [this] {
            press(Qt::Key_Escape); // means nothing in a field
            ASSERT_TRUE(is_open("w_login"));
            // In a field Escape did nothing, but after Tab the same key ends the program.
            press(Qt::Key_Tab);
            press(Qt::Key_Escape);
        },
        [] { find_window("w_login")->QWidget::close(); },
    };
    for (const auto& way_out : ways_out) {
        at_the_login(way_out);
        EXPECT_TRUE(has_ended());
    }
}

TEST_F(Login, CreatesTheAdministratorOnlyWhenTheTableIsKnownToBeEmpty)
{
    sql("delete from user_password");
    at_the_login([this] {
        // An unknown count is not a count of zero, so no administrator may be created here.
        fail_statement("count(*)");
        expect_box("提示", refused);
        click("cb_1");
        // Now the count succeeds and gives zero, but the new account cannot be committed. The
        // program ends, and the table must still be empty.
        fail_statement("COMMIT");
        expect_box("提示", "初始化系统用户失败！");
        click("cb_1");
    });
    EXPECT_TRUE(has_ended());
    EXPECT_THAT(rows("select userid from user_password"), IsEmpty());
}

TEST_F(Login, AMissingSystemNameHoldsTheFocusButNotTheLogin)
{
    sql("delete from yname");
    at_the_login([this] {
        expect_box("提示", "检索数据有错.");
        // Return in the name field reports the missing system name and keeps the focus there, yet
        // cb_1 still logs in.
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), "sle_userid");
        click("cb_1");
    });
    EXPECT_TRUE(is_open("w_main_window"));
    // The deleted row is there again after the login.
    EXPECT_THAT(rows("select yname from yname"), ElementsAre("夜总会"));
}

} // namespace
