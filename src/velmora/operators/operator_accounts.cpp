#include "velmora/operators/operator_accounts.h"

#include "platform/system/password.h"
#include "velmora/rights/grants.h"

namespace {

/// Grants are kept under the trimmed id, so they stay while an account that differs only in blanks still uses them.
Outcome delete_grants(Connection& connection, const QString& table, const QString& operator_id)
{
    return connection.execute(
        "delete from " + table +
            " where userid in (:id, :trimmed)"
            " and not exists (select 1 from user_password u where trim(u.userid) = :trimmed and u.userid <> :id)",
        {{"id", operator_id}, {"trimmed", operator_id.trimmed()}});
}

OperatorDeletion delete_rows(Connection& connection, const QString& operator_id)
{
    // Under the lock of a grant save, so that none can store grants for him after he is gone.
    if (!connection.lock(grants_lock) || !delete_grants(connection, "single_app_menu", operator_id) ||
        !delete_grants(connection, "x_single_app_menu", operator_id))
        return OperatorDeletion::grants_failed;
    if (!connection.execute("delete from user_password where userid = :id", {{"id", operator_id}}))
        return OperatorDeletion::account_failed;
    return connection.commit() ? OperatorDeletion::done : OperatorDeletion::commit_failed;
}

} // namespace

Outcome operator_exists(Connection& connection, const QString& operator_id)
{
    return connection.select_row("select 1 from user_password where userid = :id", {{"id", operator_id}});
}

Outcome add_operator(Connection& connection, const OperatorAccount& account, const QString& password,
                     const QString& storeroom_code)
{
    return connection.conclude(connection.execute(
        "insert into user_password (userid, password, kf_code, username) values (:id, :hash, :storeroom, :name)",
        {{"id", account.id},
         {"hash", Password::hash(password)},
         {"storeroom", storeroom_code},
         {"name", account.name}}));
}

OperatorDeletion delete_operator(Connection& connection, const QString& operator_id)
{
    const OperatorDeletion deletion = delete_rows(connection, operator_id);
    if (deletion != OperatorDeletion::done)
        connection.rollback();
    return deletion;
}
