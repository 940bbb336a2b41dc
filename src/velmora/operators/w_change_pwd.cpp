/*
 * Changes the password of the operator who is logged in. The window takes his id from the globals,
 * and save() stores the new password once entries_are_valid() has confirmed the old one and the
 * repetition.
 */
#include "velmora/operators/w_change_pwd.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"
#include "velmora/operators/operator_login.h"
#include "velmora/operators/password_entry.h"

w_change_pwd::w_change_pwd()
{
    setWindowTitle("修改密码");
    set_kind(Kind::sheet);
    // The id is shown but cannot be edited, since both the check and the update take it from this
    // field.
    sle_1->setEnabled(false);
    set_text_color(sle_1, Qt::darkGray);
    for (u_singleedit* edit : {sle_old, sle_new, sle_3})
        take_password(edit);
    setLayout(down({holding(gb_1, in_rows({{st_1, sle_1}, {st_4, sle_old}, {st_2, sle_new}, {st_3, sle_3}})),
                    across({gap(), cb_2, cb_close}), gap()}));
    set_tab_order({sle_old, sle_new, sle_3, cb_2, cb_close});
    resize(340, 0);

    sle_1->constructor += [this] { sle_1->setText(globals().gstruserid); };
    open += [this] { move_to({0, 0}); };
    on_escape([this] { close(); });
    cb_2->clicked += [this] { save(); };
}

bool w_change_pwd::entries_are_valid()
{
    if (is_blank(sle_old))
        return refuse_entry(R"(请输入"旧操作员口令"!)", sle_old);
    const PasswordCheck old = check_password(sqlca(), sle_1->text(), sle_old->text());
    // Asked before `!old`, which is also true after a failed read and would then blame the
    // password.
    if (old.read.failed()) {
        report_unread_account(old.read);
        return false;
    }
    if (!old)
        return refuse_entry(R"(请输入正确的"旧操作员口令"!)", sle_old, {sle_old});
    return check_new_password(sle_new, sle_3, "确认操作员口令");
}

void w_change_pwd::save()
{
    if (!entries_are_valid())
        return;
    if (!change_password(sqlca(), sle_1->text(), sle_new->text()))
        return tell("提示", "修改操作员口令失败!");
    tell("提示", "修改操作员口令成功!");
    // The window stays open after a success, with the caret moved on to the closing button.
    cb_close->setFocus();
}
