/*
 * Reads and writes the accounts in user_password for login and password changes. check_password()
 * compares a typed password with the stored hash, and a caller passes the account it returns to
 * log_in(), which puts it into the globals.
 */
#include "velmora/operators/operator_login.h"

#include "basic/globals.h"
#include "platform/system/password.h"

PasswordCheck check_password(Connection& connection, const QString& operator_id, const QString& password)
{
    const RowOutcome account = connection.select_row(
        "select userid, username, password from user_password where userid = :id", {{"id", operator_id}});
    const Value stored = account.value(2);
    // Three cases end alike, without an account: no row or a failed read, a null password, and a
    // wrong one. The outcome goes along so that the caller can tell a failed read from a refusal.
    if (!account || stored.is_null() || !Password::verify(password, stored.text()))
        return {std::nullopt, account};
    return {OperatorAccount{account.value(0).text(), account.value(1).text()}, account};
}

void log_in(const OperatorAccount& account)
{
    globals().gstruserid = account.id;
    globals().gtrusername = account.name;
}

Outcome change_password(Connection& connection, const QString& operator_id, const QString& password)
{
    Outcome updated = connection.execute("update user_password set password = :hash where userid = :id",
                                         {{"hash", Password::hash(password)}, {"id", operator_id}});
    // An update that matches no row is no error in SQL, so it is turned into no_row before
    // conclude() judges it.
    if (updated && updated.rows_touched == 0)
        updated.status = Outcome::Status::no_row;
    return connection.conclude(updated);
}

Outcome ensure_first_operator(Connection& connection, const QString& password)
{
    const RowOutcome operators = connection.select_row("select count(*) from user_password");
    if (!operators || operators.value().integer() > 0)
        return {};
    // Another workstation may have come first.
    return connection.conclude(connection.execute(
        "insert into user_password (userid, username, password) values (:id, :id, :hash) on conflict do nothing",
        {{"id", super_operator}, {"hash", Password::hash(password)}}));
}
