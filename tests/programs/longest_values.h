#pragma once

#include "platform/values/value.h"

#include <QFont>

class Connection;

/// The kind of character that a text column takes, told by its name: names, units (a guest's work unit too) and
/// remarks take Chinese, a 拼音码 small letters. Codes, flags and the numbers that the program hands out take none
/// that a cashier chooses freely.
enum class Script { none, chinese, letters };

Script script_of(const QString& column);

/// `characters` of the widest characters of `script` in `font`.
QString longest_text(Script script, int characters, const QFont& font);

/// The widest number that a column of `type` holds: all its digits and places, negative.
QString longest_number(const ColumnType& type);

/// Gives the fee 010301 of the sample venue the longest name, 拼音码 and price that the dictionary takes, so that the
/// trees and lists that read them show them. Answers whether it was stored.
bool store_longest_fee(Connection& database);

/// Gives the fee 010302 of the sample venue a unit of the longest name that a unit takes, so that the lines charged
/// from then on, their bills and the lists of fees show it. Answers whether it was stored.
bool store_longest_unit(Connection& database);
