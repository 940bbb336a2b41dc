#pragma once

#include "basic/controls/u_mydatawindow.h"

#include <QThreadPool>

/// Every operator account.
Layout d_m_5_5_user_password();

/// The list of the operators, which flags those who still have the default password.
///
/// Verifying a password is slow on purpose, so the flags are worked out in the background and appear one by one.
class OperatorList : public u_mydatawindow {
public:
    OperatorList();
    ~OperatorList() override;

    const QString& default_password() const { return m_default_password; }

private:
    void check_passwords();
    void flag(const QString& stored_password, bool is_default);

    QString m_default_password;
    QHash<QString, bool> m_is_default; ///< by stored password, as far as it is known
    QThreadPool m_checker;
};
