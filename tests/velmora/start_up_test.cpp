/*
 * Runs the program's start from its settings files and database through the login to the main
 * window, and checks what each obstacle on that path leads to. Tests prepare files or tables first
 * and then call start or start_as, often several times, so what one start leaves in the database
 * is there for the next. A start that is refused shows its message and ends; otherwise the main
 * window stays open for further steps.
 */
#include "basic/installation/connection_settings.h"
#include "platform/system/settings_file.h"
#include "platform/ui/menu.h"
#include "support/test_database.h"
#include "velmora/program_test.h"

#include <QFile>

using testing::ElementsAre;

namespace {

class StartUp : public ProgramTest {
protected:
    void add_cashier()
    {
        sql("insert into user_password (userid, username, password) values ('wangfang', '王芳', '1')");
    }

    /// The items below the top level that the operator can choose.
    static QStringList usable_items()
    {
        QStringList ids;
        // Walks only the level right below the headings, in menu order, so the tests can compare
        // the ids as an ordered list.
        for (const auto& heading : globals().menu->items()) {
            for (const auto& item : heading->items()) {
                if (!item->is_separator() && item->is_visible() && item->is_enabled())
                    ids << item->id();
            }
        }
        return ids;
    }

    static void point_settings_at(const DatabaseAddress& database)
    {
        EXPECT_TRUE(write_connection_settings({database}));
    }

    void expect_refusal(const QString& title, const QString& text)
    {
        // The box is announced first, because it is raised and answered within start().
        expect_box(title, text);
        start();
        EXPECT_TRUE(has_ended()) << text.toStdString();
    }
};

TEST_F(StartUp, EnterTwiceLogsTheAdministratorIntoANewVenue)
{
    ASSERT_TRUE(write_lines("screen_protect.ini", {"40000"}));
    // The first and the fourth line name printers, and they become entries 1 and 2 of the printer
    // list checked below.
    ASSERT_TRUE(write_lines("setprint.ini", {"发票机", "931", "2800", "帐页机"}));
    when_opened("w_login", [this] {
        EXPECT_FALSE(is_open("w_logo"));
        screenshot("w_login");
        press(Qt::Key_Return);
        press(Qt::Key_Return);
    });
    start();

    ASSERT_TRUE(is_open("w_main_window"));
    screenshot("first_start");
    EXPECT_EQ(find_window("w_main_window")->windowTitle(), "金海湾大酒店—夜总会");
    EXPECT_THAT(usable_items(), testing::IsSupersetOf<QString>({"m_注销", "m_退出", "m_14", "m_10"}));
    // Only the scheme's mark at the front is compared, nine characters long, since the rest of a
    // salted hash differs from run to run.
    EXPECT_THAT(rows("select userid, username, substr(password, 1, 9) from user_password"),
                ElementsAre("system|system|$argon2id"));
    EXPECT_THAT(rows("select code, flag from app"), ElementsAre("07|0"));
    EXPECT_EQ(globals().printerlist, (std::map<int, QString>{{1, "发票机"}, {2, "帐页机"}}));
    EXPECT_THAT(globals().gstrcurdate.toStdString(), testing::MatchesRegex(R"(20[0-9]{2}\.[0-9]{2}\.[0-9]{2})"));
    // The stored interval arrives whole, though it is above 32767, but the login does not arm the
    // lock, so the program's idle time is still 0.
    EXPECT_EQ(globals().g_time, 40000);
    EXPECT_EQ(program->idle_time().count(), 0);
}

TEST_F(StartUp, LogOffLeadsToTheNextOperatorWhoSeesJustHisGrants)
{
    start_as("system");
    add_cashier();
    sql("insert into x_single_app_menu (userid, menu_name, app_menu_name) values "
        "('wangfang', 'm_14', 'm_velmora_main_menu'), ('wangfang', 'm_退出', 'm_velmora_main_menu')");

    // Has to be set before the log-off, which opens the login itself. By then the operator is
    // cleared and the old frame closed.
    when_opened("w_login", [this] {
        EXPECT_EQ(globals().gstruserid, "");
        EXPECT_FALSE(is_open("w_main_window"));
        enter_login("wangfang", "1");
    });
    choose_menu("m_注销");
    ASSERT_EQ(globals().gtrusername, "王芳");
    // The grants were inserted the other way round: the order is the menu's.
    EXPECT_THAT(usable_items(), ElementsAre("m_退出", "m_14"));

    expect_box("提示", "是否要退出夜总会管理系统?", yes);
    choose_menu("m_退出");
    EXPECT_TRUE(has_ended());
    // The run is logged under the operator who ends it; the earlier log-off of system adds no such
    // row.
    EXPECT_THAT(rows("select name from work_log where start_time <= end_time"), ElementsAre("wangfang"));
}

TEST_F(StartUp, EachFailureBeforeTheLoginShowsItsMessageAndEnds)
{
    point_settings_at({.server = "127.0.0.1:1", .database = "nowhere"});
    expect_refusal("提示", "连接主数据库失败!,请先建立酒店数据库.");

    point_settings_at(TestDatabase::unused_address());
    expect_refusal("提示:", "酒店数据库没有创建，请先建立酒店数据库!");

    // A file of 200 letters is not an SQLite database, so it is found but cannot be used.
    ASSERT_TRUE(write_lines("damaged.sqlite3", {QString(200, 'x')}));
    point_settings_at({.database = "damaged"});
    expect_refusal("提示", "连接失败!,可能原因:\r\n…");

    // The settings still point at the damaged database, yet the printers' message appears: the
    // print settings are read before the connection is tried.
    ASSERT_TRUE(QFile::remove("setprint.ini"));
    expect_refusal("提示", "读打印设置失败");
}

TEST_F(StartUp, ASecondCopyEndsWithoutAWord)
{
    // Has to live until start() has returned, since it is what the start runs into.
    const SingleInstance first_copy;
    start();
    EXPECT_TRUE(has_ended());
}

TEST_F(StartUp, AModuleThatIsUnknownOrSuspendedLetsNobodyIn)
{
    start_as("system");
    add_cashier();
    sql("update app set flag = '1'");
    // The suspension holds for system as well as for an ordinary operator.
    for (const char* id : {"wangfang", "system"}) {
        expect_box("提示：", "此系统已经暂停使用!");
        start_as(id);
        EXPECT_TRUE(has_ended());
    }
    sql("delete from app");
    expect_box("提示信息:", " 提取模块系统表失败!…");
    start_as("wangfang");
    EXPECT_TRUE(has_ended());
}

TEST_F(StartUp, KeepsExactlyOneSystemNameOrEnds)
{
    // A single name is kept even where it is not the program's own.
    sql("update yname set yname = '别名'");
    start_as("system");
    EXPECT_THAT(rows("select yname from yname"), ElementsAre("别名"));

    sql("insert into yname values ('多余')");
    // Two names call for a clean-up that deletes and inserts again. Whichever of its steps fails,
    // both rows must still be there, so the count stays 2.
    for (const char* step : {"delete from yname", "insert into yname", "COMMIT"}) {
        when_opened("w_login", [this, step] {
            // Armed only at the login, so that it strikes the work that follows and nothing that
            // the start does before.
            fail_statement(step);
            enter_login("system", "1");
        });
        expect_refusal("提示", "初始化失败系统名称.…");
        EXPECT_THAT(rows("select count(*) from yname"), ElementsAre("2"));
    }

    start_as("system");
    // Without a failure the two rows give way to one with the program's own name.
    EXPECT_THAT(rows("select yname from yname"), ElementsAre("夜总会"));
}

TEST_F(StartUp, GoesOnWithoutAVenueName)
{
    sql("delete from unit");
    expect_box("提示", "提取单位数据失败…");
    start_as("system");
    ASSERT_TRUE(is_open("w_main_window"));
    EXPECT_EQ(find_window("w_main_window")->windowTitle(), "—夜总会");
}

TEST_F(StartUp, ReadsTheDeleteOptionAndDropsADoubledOne)
{
    // No row gives "yes", and so does a doubled one, whose rows are deleted. A single row counts
    // as written: "yes" is "yes", but "YES" gives "no".
    const struct {
        std::vector<Value> stored;
        QString flag;
        QString rows_left;
    } cases[]{{{}, "yes", "0"}, {{"yes"}, "yes", "1"}, {{"YES"}, "no", "1"}, {{"no", "no"}, "yes", "0"}};
    for (const auto& [stored, flag, rows_left] : cases) {
        sql("delete from table_option");
        for (const Value& value : stored)
            sql("insert into table_option values ('base_data', :value)", {{"value", value}});
        start_as("system");
        EXPECT_EQ(globals().del_flag, flag);
        EXPECT_THAT(rows("select count(*) from table_option"), ElementsAre(rows_left));
    }
    // With the table out of reach the option falls back to "no", unlike the "yes" for an empty
    // table.
    sql("alter table table_option rename to options_away");
    start_as("system");
    EXPECT_EQ(globals().del_flag, "no"); // until a start that can read the option
}

TEST_F(StartUp, AnUnhandledErrorUndoesItsWorkAndOpensTheErrorWindow)
{
    start_as("system");
    find_window("w_main_window")->key += [](Key pressed) {
        if (pressed != Qt::Key_F12)
            return;
        // Leaves unsaved work behind for the error to undo; the unit's row checked at the end
        // proves that it was undone.
        EXPECT_TRUE(sqlca().execute("delete from unit"));
        throw std::runtime_error("out of range");
    };
    when_opened("w_system_error", [this] {
        EXPECT_EQ(shown("dw_error", {"message", "where", "object", "event", "line"}),
                  QStringList{"out of range|w_main_window|w_main_window|key|0"});
        // The transaction is already over while the error window is open, so it holds no locks as
        // long as the user reads.
        EXPECT_FALSE(sqlca().in_transaction());
        screenshot("w_system_error");
        click("cb_3");
    });
    press(Qt::Key_F12);
    EXPECT_TRUE(is_open("w_main_window"));
    EXPECT_THAT(rows("select code from unit"), ElementsAre("01"));
}

} // namespace
