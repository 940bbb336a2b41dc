/*
 * Changes the password of the operator "system" in w_change_pwd and checks the outcome against the
 * database, not just the window's message. Each test starts with the window already open.
 * Refusals, failed statements and a lost server must all leave the old password valid.
 */
#include "support/test_database.h"
#include "velmora/operators/operator_login.h"
#include "velmora/program_test.h"

namespace {

class ChangePassword : public ProgramTest {
protected:
    void SetUp() override
    {
        start_as("system");
        choose_menu("m_3");
    }

    void enter(const QStringList& texts)
    {
        // The window keeps some refused entries, so each field is cleared before it is filled. The
        // texts must be three, in the order of m_fields.
        for (int index = 0; index < m_fields.size(); ++index) {
            control<QLineEdit>(m_fields[index]).clear();
            fill(m_fields[index], texts[index]);
        }
    }

    QStringList entries() { return {text_of("sle_old"), text_of("sle_new"), text_of("sle_3")}; }
    static bool password_is(const QString& password)
    {
        return static_cast<bool>(check_password(sqlca(), "system", password));
    }

private:
    QStringList m_fields{"sle_old", "sle_new", "sle_3"};
};

TEST_F(ChangePassword, RefusesEachWrongEntryAndPutsTheCaretThere)
{
    // The last member is what the fields hold afterwards. A blank counts as no entry and stays,
    // the wrong old password "1 " is wiped, and "a" against "A" empties both new fields but keeps
    // the old one.
    const struct {
        QStringList typed;
        QString message;
        QString caret;
        QStringList left;
    } cases[]{
        {{" ", "a", "a"}, R"(请输入"旧操作员口令"!)", "sle_old", {" ", "a", "a"}},
        {{"1 ", "a", "a"}, R"(请输入正确的"旧操作员口令"!)", "sle_old", {"", "a", "a"}},
        {{"1", " ", " "}, R"(请输入"新操作员口令"!)", "sle_new", {"1", " ", " "}},
        {{"1", "a", ""}, R"(请输入"确认操作员口令"!)", "sle_3", {"1", "a", ""}},
        {{"1", "a", "A"}, R"("新操作员口令"与"操作员口令确认"不匹配,请重新输入!)", "sle_new", {"1", "", ""}},
    };
    for (const auto& [typed, message, caret, left] : cases) {
        enter(typed);
        expect_box("提示", message);
        click("cb_2");
        EXPECT_EQ(focused(), caret);
        EXPECT_EQ(entries(), left);
    }
    EXPECT_TRUE(password_is("1"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("w_change_pwd"));
}

TEST_F(ChangePassword, ReportsSuccessOnlyAfterTheCommit)
{
    EXPECT_EQ(focused(), "sle_old");
    // The apostrophe and the blank at the end belong to the password and must not be trimmed, as
    // the check after the commit shows.
    enter({"1", "it's new ", "it's new "});
    screenshot("w_change_pwd_filled");
    // Neither failure clears the entries, so the next click tries again without any typing.
    for (const char* step : {"update user_password", "COMMIT"}) {
        fail_statement(step);
        expect_box("提示", "修改操作员口令失败!");
        click("cb_2");
        EXPECT_TRUE(password_is("1"));
    }

    expect_box("提示", "修改操作员口令成功!");
    click("cb_2");
    EXPECT_TRUE(password_is("it's new "));
    // What is stored is an Argon2id hash and not the text that was typed.
    EXPECT_THAT(rows("select password from user_password"), testing::ElementsAre(Includes("$argon2id$")));
    press(Qt::Key_Return);
    EXPECT_FALSE(is_open("w_change_pwd"));
}

TEST_F(ChangePassword, SaysSoWhenTheAccountCannotBeReadAndChangesNothing)
{
    enter({"1", "new", "new"});
    // Hits the reading of the account, before the old password can be compared. It must not be
    // reported as a wrong password, which would wipe that field.
    fail_statement("password from user_password");
    expect_box("提示", "提取操作员数据失败,可能的原因是:\r\nrehearsed failure");
    click("cb_2");
    EXPECT_EQ(entries(), (QStringList{"1", "new", "new"}));
    EXPECT_TRUE(password_is("1"));
}

/// The password change through a really stopped PostgreSQL server.
using ChangePasswordServerRestart = ServerRestart<ChangePassword>;

TEST_F(ChangePasswordServerRestart, TellsTheLostServerAndNotAWrongPassword)
{
    enter({"1", "new", "new"});
    {
        // The server is away only within this block and comes back when the object is destroyed.
        const StoppedTestServer stopped;
        expect_box("提示", "提取操作员数据失败,可能的原因是:\r\n与数据库服务器的连接已断开");
        click("cb_2");
        EXPECT_EQ(entries(), (QStringList{"1", "new", "new"}));
    }
    expect_box("提示", "修改操作员口令成功!");
    // The entries were kept, so the same window finds its connection again and finishes the
    // change.
    click("cb_2");
    EXPECT_TRUE(password_is("new"));
}

} // namespace
