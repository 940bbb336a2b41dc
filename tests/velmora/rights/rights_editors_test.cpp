/*
 * Works the windows that grant menu items to operators and groups by clicks and keys, then checks
 * the ticks, the message boxes and the stored rows. The first test goes through the whole start-up
 * and logs in as different operators; the others call run_small_menu and open a window directly.
 * Boxes, failures and the steps for a dialog have to be announced before the click that leads to
 * them. Rows of dw_1 are addressed by position, so the order of the operator ids matters
 * throughout.
 */
#include "platform/system/password.h"
#include "platform/ui/menu.h"
#include "velmora/menus/menu_design.h"
#include "velmora/operators/operator_login.h"
#include "velmora/program_test.h"
#include "velmora/rights/grant_tree.h"
#include "velmora/rights/menu_rights.h"

#include <QTest>

#include <future>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The leading blank is part of the expected text.
const QString saved = " 用户授权成功!";

class RightsEditors : public ProgramTest {
protected:
    /// Runs a small menu with two levels of items, and adds the operator o'neil above "system".
    void run_small_menu()
    {
        // Has to come before a rights window is opened, since it fills the catalogue that the tree
        // of items is read from.
        apply_menu_rights(menu);
        // Both passwords are stored as plain text here. "1" is the default password, so system
        // gets the flag √ and o'neil gets x.
        sql("insert into user_password (userid, password) values ('o''neil', 'secret'), ('system', '1')"
            " on conflict do nothing");
    }

    void enter_account(const QString& id, const QString& password, const QString& repetition)
    {
        fill("sle_1", id);
        // Enter moves on to the next field, and Ctrl+A makes the typed text replace what an
        // earlier entry left there. No Enter follows the repetition: the caller presses it to
        // submit, after announcing the box it expects.
        for (const QString& text : {QString("陈静"), password, repetition}) {
            press(Qt::Key_Return);
            press(Qt::Key_A, Qt::ControlModifier);
            type(text);
        }
    }

    QStringList ticked()
    {
        // The list holds parents as well as the items below them, in tree order.
        QStringList names;
        for (const Grant& grant : control<GrantTree>("tv_1").grants())
            names << grant.menu_name;
        return names;
    }

    void click_and_read(const QString& button, const QString& text, const QString& title = "提示")
    {
        expect_box(title, text);
        click(button);
    }

    // The deletion is asked about twice. Answer 2 to the second question declines it.
    void expect_questions(const QString& id, int second_answer = 1)
    {
        expect_box("提示", "是否删除" + id + "操作员?");
        expect_box("提示", "确认是否真的要删除" + id + "操作员?", second_answer);
    }

    bool flags_are_known()
    {
        // An empty compute_1 means that the password of that row has not been verified yet. The
        // wait keeps processing events, so the results can arrive, and gives up after a minute.
        return QTest::qWaitFor([this] { return !shown("dw_1", {"compute_1"}).contains(""); }, 60'000);
    }

    static QStringList offered()
    {
        QStringList ids;
        for (const auto& title : globals().menu->items()) {
            for (const auto& item : title->items()) {
                // Goes by visibility alone, so an item that is merely greyed would still be
                // listed.
                if (item->is_visible() && !item->is_separator())
                    ids << item->id();
            }
        }
        return ids;
    }

    // Four items can be granted: parent, first, second and single. The title, the separator,
    // u_free and the hidden item are there to show that they are never stored as grants.
    MenuItem menu{group("m_velmora_main_menu", {},
                        {group("title", "题",
                               {group("parent", "父", {{"first", "甲"}, {"second", "乙"}}),
                                {"line", "-"},
                                {"u_free", "免"},
                                hidden({"unseen", "隐"}),
                                {"single", "单\tAlt+D"}})})};
};

TEST_F(RightsEditors, ANewCashierSeesJustWhatSheWasGrantedUntilItIsRevoked)
{
    // start_as logs in with the password "1", which is why the new account below is given that
    // one.
    start_as("system");
    open("w_x_singler_qx");
    when_opened("w_m_5_5_add_user_add_kf", [this] {
        enter_account("chen", "1", "1");
        screenshot("add_operator");
        press(Qt::Key_Return);
    });
    click("cb_3");
    // The list was read again after the addition and no operator is chosen, so nothing can be
    // saved until a row is clicked.
    EXPECT_FALSE(control("cb_2").isEnabled());
    // chen sorts before system and is therefore row 1.
    click("dw_1", 1, "userid");
    click_item("tv_1", "计费结帐\tF4");
    click_item("tv_1", "退出");
    click_and_read("cb_2", saved);
    ASSERT_TRUE(flags_are_known());
    EXPECT_THAT(shown("dw_1", {"userid", "username", "compute_1"}), ElementsAre("chen|陈静|√", "system|system|√"));
    screenshot("w_x_singler_qx_granted");
    EXPECT_THAT(rows("select count(*) from user_password where password like '$argon2id$%'"), ElementsAre("2"));
    EXPECT_THAT(rows("select * from x_single_app_menu where menu_name = 'm_退出'"),
                ElementsAre("chen|m_退出|m_velmora_main_menu|system|退出"));

    // A new start closes the database and clears the globals, so what chen sees comes from the
    // stored grants.
    start_as("chen");
    EXPECT_THAT(offered(), ElementsAre("m_退出", "m_14"));

    start_as("system");
    open("w_singler_qx");
    screenshot("w_singler_qx_in_frame");
    press(Qt::Key_Escape);
    open("w_x_singler_qx");
    // The item is ticked from the stored grant, so this click takes the tick away, and saving then
    // revokes it.
    click_item("tv_1", "计费结帐\tF4");
    click_and_read("cb_2", saved);
    start_as("chen");
    EXPECT_THAT(offered(), ElementsAre("m_退出"));
}

TEST_F(RightsEditors, TicksKeepParentsAndChildrenInStepAndSpareTheAdministrator)
{
    run_small_menu();
    open("w_singler_qx");
    EXPECT_EQ(control<Tree>("tv_1").descendants_of().size(), 6U);
    // Each pair is a click and the ticks after it. A child brings its parent along, and the last
    // child to go takes the parent with it: after "parent second", a click on 乙 leaves nothing. A
    // click on a ticked parent clears its children, but ticking a parent does not tick them.
    const std::vector<std::pair<QString, QString>> clicks{
        {"题", ""},
        {"父", "parent"},
        {"甲", "parent first"},
        {"乙", "parent first second"},
        {"甲", "parent second"},
        {"乙", ""},
        {"甲", "parent first"},
        {"父", ""},
        {"单", "single"},
    };
    for (const auto& [label, expected] : clicks) {
        click_item("tv_1", label);
        EXPECT_EQ(ticked().join(' '), expected);
    }
    click_and_read("cb_2", saved);
    EXPECT_THAT(rows("select * from single_app_menu"), ElementsAre("o'neil|single|m_velmora_main_menu|system"));

    // This tick is never saved. Going to another operator and back drops it, so only the stored
    // single is ticked again.
    click_item("tv_1", "父");
    click("dw_1", 2, "userid");
    expect_box("提示", R"(不能对超级操作员"system"赋权)");
    // The refusal comes at the tick, not at saving, and the tree stays empty.
    click_item("tv_1", "单");
    EXPECT_THAT(ticked(), IsEmpty());
    click("dw_1", 1, "userid");
    EXPECT_THAT(ticked(), ElementsAre("single"));

    // Items stored without their parent: refusing one of them grants the parent no more than before.
    sql("update single_app_menu set menu_name = 'first'");
    // Copies the row under another item name, so first and second are both stored while parent is
    // not.
    sql("insert into single_app_menu (userid, menu_name, app_menu_name, sys_righted)"
        " select userid, 'second', app_menu_name, sys_righted from single_app_menu");
    click("dw_1", 1, "userid");
    // Refusing first leaves second alone, without adding parent. Once nothing is ticked, a new
    // tick brings the parent along as usual.
    for (const auto& [label, expected] :
         std::vector<std::pair<QString, QString>>{{"甲", "second"}, {"乙", ""}, {"甲", "parent first"}}) {
        click_item("tv_1", label);
        EXPECT_EQ(ticked().join(' '), expected);
    }

    fail_statement("delete from");
    click_and_read("cb_2", "删除数据失败!");
}

TEST_F(RightsEditors, NoFailureLosesStoredGrants)
{
    run_small_menu();
    open("w_x_singler_qx");
    // Ticks everything, so the save stores the four rows that have to outlast the failures below.
    click("cb_5");
    click_and_read("cb_2", saved);
    click("cb_6");
    // The new choice is parent and first. It needs two inserts, or there would be no second insert
    // to fail.
    click_item("tv_1", "甲");
    fail_statement("delete from");
    click_and_read("cb_2", "rehearsed failure", "原权限删除失败");
    fail_step(5); // after the lock, the look-up of the operator, the delete and the first insert
    click_and_read("cb_2", "保存失败3!");
    fail_statement("COMMIT");
    click_and_read("cb_2", "用户授权失败!");
    // Each failed save had its delete undone: the four former rows are still there, not the two
    // new ones.
    EXPECT_THAT(rows("select count(*) from x_single_app_menu"), ElementsAre("4"));

    fail_statement("from all_menu");
    click("dw_1", 1, "userid");
    // With a tree that could not be read, saving would replace the stored grants by an empty
    // choice, so the button is off until an operator is read successfully.
    EXPECT_FALSE(control("cb_2").isEnabled());
    click("dw_1", 2, "userid");
    EXPECT_TRUE(control("cb_2").isEnabled());
    fail_statement("from x_single_app_menu");
    expect_box("数据库错误", "rehearsed failure");
    click("dw_1", 1, "userid");
    EXPECT_FALSE(control("cb_2").isEnabled());
}

TEST_F(RightsEditors, StoresNoGrantsForAnOperatorWhomAnotherWorkstationDeleted)
{
    run_small_menu();
    // One query covers both tables, so the same checks serve either window.
    const QString holders = "select menu_name from single_app_menu union all select menu_name from x_single_app_menu";
    for (const QString window : {"w_singler_qx", "w_x_singler_qx"}) {
        SCOPED_TRACE(window.toStdString());
        open(window);
        click_item("tv_1", "甲");
        // Removes the account behind the back of the open window, which still lists it and holds
        // the ticks.
        sql("delete from user_password where userid = 'o''neil'");
        click_and_read("cb_2", "用户授权失败!");
        EXPECT_THAT(rows(holders), IsEmpty());

        sql("insert into user_password (userid, password) values ('o''neil', 'secret')");
        // The ticks outlived the refusal, so the same click succeeds once the account exists
        // again.
        click_and_read("cb_2", saved);
        EXPECT_THAT(rows(holders), Not(IsEmpty()));
        // The next window shares the query above and has to start without grants.
        sql("delete from single_app_menu");
        sql("delete from x_single_app_menu");
        press(Qt::Key_Escape);
    }
}

TEST_F(RightsEditors, FiftyOperatorsAreListedAtOnceAndTheirFlagsFollow)
{
    run_small_menu();
    // A hash of his own each, as after resets and changes, so that no verification serves two of them.
    // Hashing is slow on purpose, so the test does it ten at a time.
    QStringList expected{"o'neil|x"};
    std::vector<std::pair<QString, std::future<QString>>> accounts;
    for (int number = 1; number <= 50; ++number) {
        // Padding to two digits makes the order of the ids as text equal to their order as
        // numbers: op02 comes before op10.
        const QString id = QString("op%1").arg(number, 2, 10, QChar('0'));
        // Every third operator gets the default password and thus √, for example op03; the others
        // use their own id and get x.
        const QString password = number % 3 == 0 ? "1" : id;
        // The password is captured by value because the task may run on after this pass of the
        // loop has ended.
        accounts.emplace_back(id, std::async(std::launch::async, [password] { return Password::hash(password); }));
        expected << id + (password == "1" ? "|√" : "|x");
        // Waits for the ten hashes and stores them before the next ten are begun. 50 is a multiple
        // of 10, so no account is left over.
        if (number % 10 == 0) {
            for (auto& [account, hash] : accounts)
                sql("insert into user_password (userid, password) values (:id, :hash)",
                    {{"id", account}, {"hash", hash.get()}});
            accounts.clear();
        }
    }
    expected << "system|√";

    open("w_x_singler_qx");
    EXPECT_TRUE(shown("dw_1", {"compute_1"}).contains("")); // the window has not waited for them
    // Row 1 is o'neil, row 2 op01 and row 3 op02. Granting works while the flags are still being
    // found, and their arrival must not move the choice to another operator.
    click("dw_1", 3, "userid");
    click_item("tv_1", "甲");
    click_and_read("cb_2", saved);
    EXPECT_THAT(rows("select userid from x_single_app_menu group by userid"), ElementsAre("op02"));
    ASSERT_TRUE(flags_are_known());
    EXPECT_EQ(shown("dw_1", {"userid", "compute_1"}), expected);
}

TEST_F(RightsEditors, DeletingAnOperatorTakesAllHisGrantsOrNothing)
{
    run_small_menu();
    // Four rows in all, two for each operator. Those of other show that only the deleted
    // operator's grants go.
    for (const QString table : {"single_app_menu", "x_single_app_menu"})
        sql("insert into " + table + " (userid, menu_name) values ('o''neil', 'single'), ('other', 'single')");
    const QString holders = "select userid from single_app_menu union all select userid from x_single_app_menu";
    open("w_singler_qx");
    click("dw_1", 2, "userid");
    click_and_read("cb_4", R"(不能删除当前操作员"system")");
    // system is no longer the current operator, so the refusal now has to come from its being the
    // administrator.
    globals().gstruserid = "other";
    click_and_read("cb_4", R"(不能超级操作员"system")");
    click("dw_1", 1, "userid");
    // Declining the second question ends the deletion without a further box.
    expect_questions("o'neil", 2);
    click("cb_4");

    // The failures fall at successive points of the deletion. After each one all four grants must
    // be back, also those deleted before the failing statement.
    for (const auto& [statement, message] : {std::pair{"delete from x_single", "删除所有授权数据失败!"},
                                             {"delete from user_password", "删除该操作员失败!"},
                                             {"COMMIT", "删除该操作员失败!"}}) {
        fail_statement(statement);
        expect_questions("o'neil");
        click_and_read("cb_4", message);
        EXPECT_EQ(rows(holders).size(), 4);
    }
    expect_questions("o'neil");
    click_and_read("cb_4", "删除该操作员成功!");
    EXPECT_THAT(rows(holders), ElementsAre("other", "other"));
    EXPECT_THAT(shown("dw_1", {"userid"}), ElementsAre("system"));
    // The chosen operator is gone, so there is nobody to save grants for.
    EXPECT_FALSE(control("cb_2").isEnabled());
}

TEST_F(RightsEditors, AResetStoresTheDefaultPasswordAsAHash)
{
    run_small_menu();
    open("w_x_singler_qx");
    ASSERT_TRUE(flags_are_known());
    EXPECT_THAT(shown("dw_1", {"compute_1"}), ElementsAre("x", "√"));
    fail_statement("COMMIT");
    click_and_read("cb_1", "rehearsed failure", "提示信息");
    // The failed commit leaves the former password valid.
    EXPECT_TRUE(check_password(sqlca(), "o'neil", "secret"));
    click_and_read("cb_1", "设置成功");
    EXPECT_TRUE(check_password(sqlca(), "o'neil", "1"));
    // The row of system is left out because run_small_menu stored its password as plain text.
    EXPECT_THAT(rows("select userid from user_password where password = '1' and userid <> 'system'"), IsEmpty());

    sql("delete from user_password where userid <> 'system'");
    click_and_read("cb_1", R"(操作员"o'neil"已被删除)", "提示信息");
}

TEST_F(RightsEditors, TheAddDialogRefusesBadEntriesAndACancelChangesNothing)
{
    run_small_menu();
    open("w_x_singler_qx");
    when_opened("w_m_5_5_add_user_add_kf", [this] {
        // Each case gives the id, password, repetition, message and the field that has the focus
        // afterwards. A blank counts as no entry, and "o'neil " is found to be taken in spite of
        // its trailing blank, but "a" and "a " differ as passwords.
        const std::vector<QStringList> cases{
            {" ", "a", "a", R"(请输入"新操作员"!)", "sle_1"},
            {"chen", " ", " ", R"(请输入"新操作员口令"!)", "sle_2"},
            {"chen", "a", " ", R"(请输入"操作员口令确认"!)", "sle_3"},
            {"chen", "a", "a ", R"("新操作员口令"与"操作员口令确认"不匹配,请重新输入!)", "sle_2"},
            {"o'neil ", "a", "a", R"("新操作员"已经有人使用,请更改)", "sle_1"},
            {"chen", "a", "a", "新增用户失败!,请重新启动应用程序,再增加", "sle_3"},
        };
        // Set once for the whole loop: the first five entries are refused before anything is
        // committed, so the failure meets the last one.
        fail_statement("COMMIT");
        for (const QStringList& entry : cases) {
            enter_account(entry[0], entry[1], entry[2]);
            expect_box("提示", entry[3]);
            press(Qt::Key_Return);
            EXPECT_EQ(focused(), entry[4]);
        }
        press(Qt::Key_Escape);
    });
    click("cb_3");
    EXPECT_THAT(rows("select count(*) from user_password"), ElementsAre("2"));
    // A cancelled dialog leaves the chosen operator as it was, whereas an addition clears the
    // choice.
    EXPECT_TRUE(control("cb_2").isEnabled());
}

TEST_F(RightsEditors, TheAddDialogTellsAccountsThatCannotBeReadAndAddsNobody)
{
    run_small_menu();
    open("w_x_singler_qx");
    when_opened("w_m_5_5_add_user_add_kf", [this] {
        enter_account("o'neil", "a", "a");
        // With the table renamed, the check for an existing id fails. The dialog must report that
        // instead of taking the id as free, and it stays open for another try.
        sql("alter table user_password rename to accounts_away");
        expect_box("提示", "提取操作员数据失败,可能的原因是:\r\n…");
        press(Qt::Key_Return);
        sql("alter table accounts_away rename to user_password");
        expect_box("提示", R"("新操作员"已经有人使用,请更改)");
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
    });
    click("cb_3");
    EXPECT_THAT(rows("select userid from user_password order by userid"), ElementsAre("o'neil", "system"));
}

TEST_F(RightsEditors, AGroupIsGrantedOneModuleAtATime)
{
    run_small_menu();
    sql("insert into qxz_group values ('g1', '收银组')");
    sql("insert into app (code, name) values ('09', '客房')");
    // loop appears twice, once as its own parent. Building the tree has to come to an end in spite
    // of this circle.
    sql("insert into all_menu (app_code, menu_name, f_menu_name, menu_text)"
        " values ('09', 'loop', null, '房'), ('09', 'loop', 'loop', '环')");
    when_opened("w_qxz_menu", [this] {
        EXPECT_EQ(control<QGroupBox>("gb_2").title(), "权限组：收银组->夜总会");
        click_item("tv_1", "乙");
        click_and_read("cb_1", saved);
        screenshot("w_qxz_menu_granted");
        // Moves from module 07 to 09. rb_1 ticks everything there and rb_2 clears it again, so the
        // save leaves no rows for 09.
        press(Qt::Key_Down);
        click("rb_1");
        EXPECT_THAT(ticked(), ElementsAre("loop", "loop"));
        click("rb_2");
        click_and_read("cb_1", saved);
        press(Qt::Key_Up);
        // These ticks come back from the stored rows, which saving the other module has not
        // touched.
        EXPECT_THAT(ticked(), ElementsAre("parent", "second"));

        fail_step(4); // the second insert
        click_and_read("cb_1", "保存失败4!rehearsed failure");
        fail_statement("delete from");
        click_and_read("cb_1", "删除权限授权数据失败!");
        fail_statement("from all_menu");
        // Reads the tree again, which fails, and the save after it is refused instead of storing
        // an empty choice.
        double_click("dw_1", 1, "name");
        click_and_read("cb_1", "用户授权失败!");
        press(Qt::Key_Escape);
    });
    open_window("w_qxz_menu", sample_parameter("w_qxz_menu"));
    // The rows of the first save have survived the three failed ones.
    EXPECT_THAT(rows("select * from qxz_menu order by menu_name"), ElementsAre("g1|07|parent|父", "g1|07|second|乙"));
}

} // namespace
