/*
 * Runs the login dialog that stands before the rest of the program. try_login() makes sure that an
 * account exists, checks the password, sets the global operator, remembers his id in a file and
 * closes the window. The closing handler halts the program unless m_has_logged_in was set before,
 * so cancelling and closing by other means end the same way.
 */
#include "velmora/operators/w_login.h"

#include "basic/globals.h"
#include "basic/installation/connection_settings.h"
#include "platform/system/settings_file.h"
#include "platform/ui/dialogs.h"
#include "velmora/operators/operator_login.h"
#include "velmora/operators/password_entry.h"

namespace {

constexpr QSize picture{366, 206};
constexpr QRect id_field{140, 74, 146, 26};
// The same box 36 pixels lower, at y = 110, which leaves 10 pixels below the id field of height
// 26.
constexpr QRect password_field = id_field.translated(0, 36);

constexpr const char* last_login_file = "user.ini";
constexpr QLatin1String last_login_key("user=");

QString last_operator_id()
{
    // A missing or empty file gives an empty line and so the super operator. From "user=anna" the
    // text after position 0 + 5 is taken, "anna".
    const QString line = read_lines(last_login_file).value_or(QStringList()).value(0);
    const QString id = line.mid(line.indexOf(last_login_key) + last_login_key.size());
    return id.isEmpty() ? super_operator : id;
}

Element label_for(const QRect& field, const QString& name, const QString& text)
{
    // Placed relative to its field: for x = 140 the label runs from 64 to 136 and ends 4 pixels
    // before the field.
    return text_element(name, text).at(field.x() - 76, field.y(), 72, field.height()).right();
}

} // namespace

w_login::w_login() : m_initial_password(read_connection_settings().initial_operator_password)
{
    set_kind(Kind::modal);
    arrange();
    sle_userid->force_case(LineEdit::Case::lower);
    sle_password->setEchoMode(QLineEdit::Password);
    for (u_singleedit* edit : {sle_userid, sle_password})
        edit->getfocus += [edit] { edit->selectAll(); };

    open += [this] {
        sle_password->setText(m_initial_password);
        sle_userid->setText(last_operator_id());
        sle_userid->setFocus();
    };
    sle_userid->keydown += [this](Key pressed) {
        if (pressed == Qt::Key_Return && !sle_userid->text().isEmpty())
            accept_operator_id();
    };
    sle_password->keydown += [this](Key pressed) {
        if (pressed == Qt::Key_Return && !sle_password->text().isEmpty())
            try_login();
    };
    key += [this](Key pressed) {
        // Escape closes the window unless the caret is in one of the two fields.
        if (pressed == Qt::Key_Escape && focusWidget() != sle_userid && focusWidget() != sle_password)
            close();
    };
    cb_1->clicked += [this] { try_login(); };
    mark_cancelling(*cb_2);
    cb_2->clicked += [this] { close(); };
    // However it is closed, the window manager included: nobody gets past it without a login.
    closing += [this] {
        if (!m_has_logged_in)
            application().halt();
    };
}

void w_login::arrange()
{
    setWindowTitle({});
    remove_border();
    setFixedSize(picture);
    dw_1->setFrameShape(QFrame::NoFrame);
    // The background covers the whole window but must not take the focus from the fields.
    dw_1->setFocusPolicy(Qt::NoFocus);
    dw_1->setGeometry(rect());
    sle_userid->setGeometry(id_field);
    sle_password->setGeometry(password_field);
    cb_1->setGeometry(88, 156, 88, 30);
    cb_2->setGeometry(198, 156, 88, 30);
    set_tab_order({cb_1, sle_password, sle_userid, cb_2});
}

void w_login::accept_operator_id()
{
    // Enter in the id field fetches the unit's name into the globals and moves on to the password.
    // If the read fails or finds no row, the caret stays where it is.
    const RowOutcome system_name = sqlca().select_row("select yname from yname");
    if (!system_name)
        return tell("提示", "检索数据有错.");
    globals().unit_name = system_name.value().text();
    sle_password->setFocus();
}

void w_login::try_login()
{
    const QString id = sle_userid->text();
    const QString password = sle_password->text();
    // Trimming serves this test alone; the id and the password are checked as typed, blanks
    // included.
    if (id.trimmed().isEmpty() || password.trimmed().isEmpty())
        return refuse("不能为空.");
    // Must come before the check, so that on an empty table the first login already finds the
    // super operator.
    if (!ensure_first_operator(sqlca(), m_initial_password)) {
        tell("提示", "初始化系统用户失败！");
        application().halt(EXIT_FAILURE);
    }
    const PasswordCheck check = check_password(sqlca(), id, password);
    if (check.read.failed())
        return report_unread_account(check.read);
    if (!check)
        return refuse("验证登录有错(请与系统管理员联系).");

    log_in(*check.account);
    // Only a convenience: the login goes on without it, and a file that already offers this id needs no writing.
    if (last_operator_id() != id && !write_lines(last_login_file, {last_login_key + id}))
        tell("提示", not_written(last_login_file) + ",下次启动不会显示本次登录的操作员!");
    // Has to be set before close(), whose handler reads it.
    m_has_logged_in = true;
    close();
}

void w_login::refuse(const QString& reason)
{
    tell("提示", reason);
    sle_userid->setFocus();
    sle_userid->selectAll();
}

Layout dw_login_bengjing()
{
    Layout layout{.style = Layout::Style::banded};
    // The labels are derived from the same rectangles as the input fields, so moving a field moves
    // its label too.
    layout.add(Band::header,
               {picture_element("p_1", "password.gif").at(0, 0, picture.width(), picture.height()),
                label_for(id_field, "userid_t", "用户名："), label_for(password_field, "password_t", "密　码：")});
    return layout;
}
