/*
 * Hands a running workstation over to another operator. The hidden grid dw_1 reads the other
 * operators, and each finished read fills the drop-down from its rows. take_over() checks the
 * chosen operator and password, and on success logs in, refits the main window's menu and closes
 * the dialog. A wrong password goes to refuse(), which counts the failures and ends the dialog at
 * the third.
 */
#include "velmora_manager/settlement/w_change_shift.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"
#include "platform/ui/windows.h"
#include "velmora/operators/operator_login.h"
#include "velmora/operators/password_entry.h"
#include "velmora/shell/w_back.h"
#include "velmora/shell/w_main_window.h"

namespace {

constexpr int most_attempts = 3;

} // namespace

w_change_shift::w_change_shift()
{
    setWindowTitle("交接班");
    set_size(1460, 800);
    set_font_size(op_code, 11, true);
    sle_1->setEchoMode(QLineEdit::Password);
    dw_1->hide();
    setLayout(
        down({across({st_1, grow(op_code)}), grow(holding(gb_2, in_rows({{st_5, grow(ddlb_1)}, {st_6, grow(sle_1)}}))),
              across({gap(), cb_1, cb_2})}));
    set_tab_order({ddlb_1, sle_1, cb_1, cb_2});

    dw_1->constructor += [this] { list_operators(); };
    // The top working sheet is told to close as soon as the dialog opens, before a password has
    // been checked.
    open += [this] {
        op_code->setText(globals().gstruserid);
        if (Window* sheet = top_working_sheet())
            sheet->close();
    };
    // Return raises the button's own event, so key and mouse both end in take_over().
    sle_1->keydown += [this](Key pressed) {
        if (pressed == Qt::Key_Return)
            cb_1->clicked();
    };
    cb_1->clicked += [this] { take_over(); };
    mark_cancelling(*cb_2);
    cb_2->clicked += [this] { close(); };
}

void w_change_shift::list_operators()
{
    dw_1->dberror += [] { return 1; }; // an empty list says enough
    // also when the list that could not be read is read again, at the cashier's next action
    dw_1->retrieveend += [this] {
        // Cleared first, since this runs after every read and would otherwise list the operators
        // twice.
        ddlb_1->clear();
        for (int row = 1; row <= dw_1->row_count(); ++row)
            ddlb_1->add_sorted(dw_1->text(row, "userid"));
    };
    dw_1->retrieve({globals().gstruserid});
}

void w_change_shift::take_over()
{
    if (!dw_1->has_read_rows()) // still unread after this action's own try: reading it once more tells why
        return static_cast<void>(dw_1->retrieve({globals().gstruserid}));
    if (sle_1->text().isEmpty()) {
        tell("提示", "请输入密码!");
        return sle_1->setFocus();
    }
    // A missing operator, or a password of blanks alone, which passes the test above, ends here
    // without a message and without using up an attempt.
    if (ddlb_1->currentText().trimmed().isEmpty() || sle_1->text().trimmed().isEmpty())
        return;
    const PasswordCheck check = check_password(sqlca(), ddlb_1->currentText(), sle_1->text());
    if (check.read.failed()) {
        report_unread_account(check.read); // no attempt of the three
        return sle_1->setFocus();
    }
    if (!check)
        return refuse();
    // The login comes before the menu is fitted, because the menu follows the operator who is
    // logged in by then.
    log_in(*check.account);
    if (auto* frame = find_window<w_main_window>())
        frame->fit_menu_to_operator();
    close();
}

void w_change_shift::refuse()
{
    tell("提示", "验证登录有错(请与系统管理员联系).");
    // The count goes up before it is compared: the first two refusals give 1 and 2 and return to
    // the password, the third gives 3 and closes the dialog.
    if (++lng_shift_count < most_attempts)
        return sle_1->setFocus();
    tell("提示:", "输入三次登录无效, 退出交接班!");
    close();
}

Layout dw_change_shift()
{
    Layout layout{
        .query = "select userid, username, sfzh, set_man, bmdm, kf_code from user_password"
                 " where userid <> :userid order by userid",
        .arguments = {"userid"},
        .columns = {{"userid", ColumnType::text(10)},
                    {"username", ColumnType::text(20)},
                    {"sfzh", ColumnType::text(20)},
                    {"set_man", ColumnType::text(10)},
                    {"bmdm", ColumnType::text(20)},
                    {"kf_code", ColumnType::text(10)}},
    };
    layout.add_columns({{"Userid", 90, field("userid")},
                        {"Username", 120, field("username")},
                        {"Sfzh", 160, field("sfzh")},
                        {"Set Man", 90, field("set_man")},
                        {"Bmdm", 120, field("bmdm")},
                        {"Kf Code", 90, field("kf_code")}});
    return layout;
}
