/*
 * Locks the screen with a window that refuses to close until the password has been accepted. While
 * it is open the idle timer is off, and closing it arms the timer again with the interval in
 * force.
 */
#include "velmora/lock/w_idle.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/look.h"
#include "velmora/lock/idle_interval.h"
#include "velmora/operators/operator_login.h"
#include "velmora/operators/password_entry.h"

w_idle::w_idle()
{
    setWindowTitle({});
    remove_close_box();
    set_background(this, QColor(166, 202, 240));
    p_1->setFixedSize(32, 32);
    sle_1->setEchoMode(QLineEdit::Password);
    setLayout(across({p_1, st_1, grow(sle_1)}));
    layout()->setContentsMargins(24, 28, 28, 28);
    resize(340, 0);

    open += [] { application().set_idle_time({}); };
    // This answer holds back every close request, whatever its source, while the flag is false.
    closequery += [this] { return m_is_unlocked ? 0 : 1; };
    closing += arm_idle_timer;
    sle_1->keydown += [this](Key pressed) {
        if (pressed == Qt::Key_Return)
            try_password();
    };
}

void w_idle::try_password()
{
    const PasswordCheck check = check_password(sqlca(), globals().gstruserid, sle_1->text());
    if (check.read.failed())
        report_unread_account(check.read);
    m_is_unlocked = static_cast<bool>(check);
    // close() asks `closequery`, so the flag must be set first. After a refusal the typed text is
    // selected, and the next attempt overwrites it.
    if (!close())
        sle_1->selectAll();
}
