#pragma once

#include "platform/database/connection.h"

/// The built-in super operator, who holds every right.
inline const QString super_operator = "system";

/// An operator as his account names him.
struct OperatorAccount {
    QString id;
    QString name;
};

/// What a password check found: the account when the password is right.
struct [[nodiscard]] PasswordCheck {
    std::optional<OperatorAccount> account; ///< nothing for a wrong or null password and an unknown operator
    Outcome read; ///< failed when the account could not be read, and then nothing is known of the password

    explicit operator bool() const { return account.has_value(); }
};

/// The one password check of login, lock, password change and shift handover. Letter case and blanks count in the
/// password.
PasswordCheck check_password(Connection& connection, const QString& operator_id, const QString& password);

/// Makes this the operator who is logged in.
void log_in(const OperatorAccount& account);

/// Stores the operator's new password and commits; or changes nothing. Fails when his account is gone.
Outcome change_password(Connection& connection, const QString& operator_id, const QString& password);

/// Creates the super operator and commits, provided that a count succeeds and finds no operator at all.
/// Fails only when the account was needed and could not be stored.
Outcome ensure_first_operator(Connection& connection, const QString& password);
