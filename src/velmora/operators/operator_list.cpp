/*
 * Lists the operator accounts and marks whose stored hash matches the default password. Each
 * retrieval starts check_passwords(), which queues one verification per row with an unknown hash
 * on a worker thread. The results return to the object's own thread through flag(), which
 * remembers them by hash and writes them into the matching rows.
 */
#include "velmora/operators/operator_list.h"

#include "basic/installation/connection_settings.h"
#include "platform/system/password.h"

Layout d_m_5_5_user_password()
{
    Layout layout;
    layout.query = "select userid, password, username, '' as default_flag from user_password order by userid";
    layout.columns = {{"userid", ColumnType::text(10)},
                      {"password", ColumnType::text(128)},
                      {"username", ColumnType::text(20)},
                      {"default_flag", ColumnType::text(1)}}; // filled in by OperatorList
    // The name holds its 20 characters.
    layout.add_columns({
        {"序号", 40, computed("xh", "getrow()").centered()},
        {"用户", 84, field("userid")},
        {"用户名称", 90, field("username")},
        {"缺省标志", 66, computed("compute_1", "default_flag").centered()},
        {"密码", 116, computed("password_mask", "'***************'")},
    });
    return layout;
}

OperatorList::OperatorList()
    : u_mydatawindow("d_m_5_5_user_password"), m_default_password(read_connection_settings().initial_operator_password)
{
    m_checker.setMaxThreadCount(1);
    // Connected before the constructor event calls retrieve(), so that the first retrieval is
    // checked as well.
    retrieveend += [this] { check_passwords(); };
    constructor += [this] {
        retrieve();
        dwf_redtext(*this);
        dwf_redxh(*this);
        object("password_mask").colored_by(object("userid").color_expression);
    };
}

OperatorList::~OperatorList()
{
    // The tasks capture `this`: the waiting ones are dropped and the running one is awaited before
    // the members go.
    m_checker.clear();
    m_checker.waitForDone();
}

void OperatorList::check_passwords()
{
    // Drops checks still queued from an earlier retrieval. One already running may finish, since
    // its result is filed by hash and not by row number.
    m_checker.clear();
    for (int row = 1; row <= row_count(); ++row) {
        const QString stored = text(row, "password");
        if (m_is_default.contains(stored)) {
            flag(stored, m_is_default.value(stored));
            continue;
        }
        // The task gets copies and leaves the grid alone, which belongs to the other thread.
        m_checker.start([this, stored, typed = m_default_password] {
            const bool is_default = Password::verify(typed, stored);
            QMetaObject::invokeMethod(
                this, [this, stored, is_default] { flag(stored, is_default); }, Qt::QueuedConnection);
        });
    }
}

void OperatorList::flag(const QString& stored_password, bool is_default)
{
    m_is_default[stored_password] = is_default;
    for (int row = 1; row <= row_count(); ++row) {
        if (text(row, "password") == stored_password)
            set_value(row, "default_flag", is_default ? "√" : "x");
    }
}
