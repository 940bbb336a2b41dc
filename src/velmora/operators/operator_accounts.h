#pragma once

#include "velmora/operators/operator_login.h"

/// Done when the account is there, no row when it is not; failed when the accounts cannot be read.
Outcome operator_exists(Connection& connection, const QString& operator_id);

/// Stores a new account and commits; or changes nothing.
Outcome add_operator(Connection& connection, const OperatorAccount& account, const QString& password,
                     const QString& storeroom_code);

enum class OperatorDeletion { done, grants_failed, account_failed, commit_failed };

/// Deletes an account with its grants of both kinds, so that a later one of that id inherits nothing, and commits;
/// or changes nothing.
[[nodiscard]] OperatorDeletion delete_operator(Connection& connection, const QString& operator_id);
