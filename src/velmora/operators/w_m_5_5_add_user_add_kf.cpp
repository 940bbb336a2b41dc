/*
 * Takes the entries for a new operator account and stores them. Enter leads from id to name,
 * password and repetition and then saves, as the button does. save() runs entries_are_valid()
 * first and closes with a result once the account is stored; on a refusal or failure the window
 * stays open. The storeroom row is wired up completely but hidden, so Enter passes it by.
 */
#include "velmora/operators/w_m_5_5_add_user_add_kf.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"
#include "velmora/operators/operator_accounts.h"
#include "velmora/operators/password_entry.h"

namespace {

constexpr int longest_entry = 10;

// The action is copied into the handler, which outlives this call.
void on_enter(u_singleedit* edit, const std::function<void()>& action)
{
    edit->keydown += [action](Key pressed) {
        if (pressed == Qt::Key_Return)
            action();
    };
}

} // namespace

Layout dw_add_oper_kf_list()
{
    Layout layout;
    layout.columns = {{"code", ColumnType::text(10)}, {"name", ColumnType::text(40)}};
    layout.add_columns({{"", 80, field("code")}, {"", 160, field("name")}});
    return layout;
}

w_m_5_5_add_user_add_kf::w_m_5_5_add_user_add_kf()
{
    arrange();
    connect_storeroom_row();
    on_enter(sle_1, [this] { sle_6->setFocus(); });
    on_enter(sle_6, [this] { sle_2->setFocus(); });
    on_enter(sle_2, [this] { sle_3->setFocus(); });
    on_enter(sle_3, [this] { save(); });
    cb_2->clicked += [this] { save(); };
    on_escape([this] { close(); });
}

void w_m_5_5_add_user_add_kf::arrange()
{
    setWindowTitle("增加用户");
    for (u_singleedit* edit : {sle_1, sle_6, sle_4, sle_5})
        edit->setMaxLength(longest_entry);
    take_password(sle_2);
    take_password(sle_3);
    sle_5->setEnabled(false);
    set_text_color(sle_5, Qt::blue);
    dw_1->setEnabled(false);
    // Hides the whole storeroom row at once. Its fields stay in the layout and in use: save()
    // still reads the code from sle_4.
    for (QWidget* part : std::initializer_list<QWidget*>{st_4, sle_4, sle_5, dw_1})
        part->hide();
    QLayout* fields =
        in_rows({{st_1, sle_1}, {st_5, sle_6}, {st_4, across({sle_4, sle_5})}, {st_2, sle_2}, {st_3, sle_3}});
    setLayout(down({holding(gb_1, fields), dw_1, across({gap(), cb_2, cb_close})}));
    set_tab_order({sle_1, sle_6, sle_4, sle_2, sle_3, cb_2, cb_close});
    resize(340, 0);
}

void w_m_5_5_add_user_add_kf::connect_storeroom_row()
{
    dw_1->set_connection(sqlca());
    dw_1->rowfocuschanged += [this](int row) { dw_1->select_only(row); };
    // The list is on view while the caret is in the code field and disappears when it leaves.
    sle_4->getfocus += [this] { dw_1->show(); };
    sle_4->losefocus += [this] { dw_1->hide(); };
    sle_4->change += [this] {
        // Keeps the codes that begin as typed: after "01" the length is 2, so "0102" stays and
        // "0201" goes. The current row may then be another one, so it is selected anew.
        dw_1->set_filter("left(code, :length) = :typed", {{"length", sle_4->text().size()}, {"typed", sle_4->text()}});
        dw_1->select_only(dw_1->current_row());
    };
    sle_4->keydown += [this](Key pressed) { pick_storeroom_by(pressed); };
}

void w_m_5_5_add_user_add_kf::pick_storeroom_by(Key pressed)
{
    // The caret stays in the code field while its keys move through the list. Enter takes nothing
    // over when no row is current, that is, when the row is not above 0.
    const int row = dw_1->current_row();
    if (pressed == Qt::Key_Up || pressed == Qt::Key_Down) {
        dw_1->scroll_to_row(pressed == Qt::Key_Up ? row - 1 : row + 1);
    } else if (pressed == Qt::Key_PageUp || pressed == Qt::Key_PageDown) {
        dw_1->scroll_pages(pressed == Qt::Key_PageUp ? -1 : 1);
    } else if (pressed == Qt::Key_Return && row > 0) {
        sle_5->setText(dw_1->text(row, "name")); // first, because a new code filters the list
        sle_4->setText(dw_1->text(row, "code"));
        sle_2->setFocus();
    }
}

bool w_m_5_5_add_user_add_kf::entries_are_valid()
{
    if (is_blank(sle_1))
        return refuse_entry(R"(请输入"新操作员"!)", sle_1);
    if (!check_new_password(sle_2, sle_3, "操作员口令确认"))
        return false;
    // Three answers are told apart: a failed read proves nothing about the id and stops the save,
    // a row means that it is taken, and no row lets the save go on. The id is looked up last, so
    // blank or differing entries cost no query.
    const Outcome found = operator_exists(sqlca(), sle_1->text());
    if (found.failed()) {
        report_unread_account(found);
        return false;
    }
    if (found)
        return refuse_entry(R"("新操作员"已经有人使用,请更改)", sle_1, {sle_1});
    return true;
}

void w_m_5_5_add_user_add_kf::save()
{
    if (!entries_are_valid())
        return;
    if (!add_operator(sqlca(), {sle_1->text(), sle_6->text()}, sle_2->text(), sle_4->text()))
        return tell("提示", "新增用户失败!,请重新启动应用程序,再增加");
    // Reached after a successful store alone, so the result "yes" tells the opener that there is a
    // new account.
    close_with({"yes"});
}
