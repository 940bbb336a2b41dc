/*
 * Turns one `create table` statement into the statements that give it the same meaning on either
 * server. parse() takes the tokens apart into columns and constraints, and create_table() joins
 * them again with a column writer for PostgreSQL or SQLite. For SQLite the limits of a type become
 * checks, and its rounding becomes triggers that run after a row is written.
 */
#include "platform/database/table_definition.h"

#include <algorithm>

namespace {

using Column = TableDefinition::Column;

bool is_text(const Column& column)
{
    return column.type == u"varchar" || column.type == u"text";
}

bool is_time(const Column& column)
{
    return column.type == u"timestamp";
}

/// The range of a number column as an SQL condition; empty for any other column.
QString number_range(const Column& column)
{
    // `decimal(10, 2)` leaves 8 whole digits, hence abs(x) < 1e8. Without sizes the width is 0 and
    // there is no range.
    if ((column.type == u"decimal" || column.type == u"numeric") && column.width > 0)
        return QString("abs(%1) < 1e%2").arg(column.name).arg(column.width - column.places);
    if (column.type == u"smallint")
        return column.name + " between -32768 and 32767";
    if (column.type == u"integer" || column.type == u"int")
        return column.name + " between -2147483648 and 2147483647";
    if (column.type == u"bigint")
        return column.name + " between -9223372036854775808 and 9223372036854775807";
    return {};
}

bool is_constraint(const SqlTokens& item)
{
    const SqlToken& first = item.front();
    return first.is(u"primary") || first.is(u"unique") || first.is(u"check") || first.is(u"constraint") ||
           first.is(u"foreign");
}

/// The items of the list whose parenthesis opens at `opening`.
std::vector<SqlTokens> list_at(const SqlTokens& tokens, std::size_t opening)
{
    return split_sql(slice_sql(tokens, opening + 1, closing_parenthesis(tokens, opening)), u",");
}

// `price decimal(10, 2) not null` gives the type decimal, width 10, places 2, full type
// `decimal(10, 2)` and the rules `not null`.
Column parse_column(const SqlTokens& item)
{
    Column column;
    column.name = item.front().text;
    column.type = join_sql(slice_sql(item, 1, 2)).toLower();
    std::size_t type_end = 2;
    // A parenthesis counts as sizes when it directly follows the type. In `n int check (n > 0)`
    // the first one stands later and belongs to the rules.
    if (find_sql(item, {u"("}) == type_end && type_end < item.size()) {
        const auto sizes = list_at(item, type_end);
        column.width = sizes.empty() ? 0 : join_sql(sizes[0]).toInt();
        column.places = sizes.size() < 2 ? 0 : join_sql(sizes[1]).toInt();
        type_end = closing_parenthesis(item, type_end) + 1;
    }
    column.full_type = join_sql(slice_sql(item, 1, type_end));
    column.rules = join_sql(slice_sql(item, type_end, item.size()));
    column.in_primary_key = find_sql(item, {u"primary", u"key"}) < item.size();
    return column;
}

void mark_primary_key(std::vector<Column>& columns, const SqlTokens& constraint)
{
    // The + 2 steps over `primary` and `key` to the parenthesis. Columns are marked if they were
    // parsed before the constraint.
    for (const SqlTokens& key : list_at(constraint, find_sql(constraint, {u"primary", u"key", u"("}) + 2)) {
        for (Column& column : columns)
            column.in_primary_key |= key.front().is(column.name);
    }
}

QString postgresql_column(const Column& column)
{
    const QString type = is_time(column) ? "timestamp(3)" : column.full_type;
    // The "C" collation compares bytes, as SQLite does by default, so both servers sort texts
    // alike.
    return QStringList{column.name, type, is_text(column) ? "collate \"C\"" : "", column.rules}.join(u' ');
}

// The declared sizes stay in the type, as in `real decimal(10, 2)`, because sqlite_column_type()
// reads the places from there.
QString sqlite_type(const Column& column)
{
    // With "real" in its type, an amount that happens to be whole is not divided as an integer.
    if (column.places > 0)
        return "real " + column.full_type;
    // An "integer" key would number itself when given a null.
    return column.type == u"integer" ? "int" : column.full_type;
}

/// Texts compare above all numbers, so a range also keeps them out.
QString sqlite_check(const Column& column)
{
    if (is_text(column) && column.width > 0)
        return QString("length(%1) <= %2").arg(column.name).arg(column.width);
    // julianday() alone would also accept a bare number or `12:00`, so the pattern asks for a date
    // first. The null needs its own test: `julianday(null) is not null` is false and would refuse
    // it.
    if (is_time(column))
        return QString("%1 is null or (%1 like '____-__-__%' and julianday(%1) is not null)").arg(column.name);
    const QString range = number_range(column);
    // abs('abc') is 0 in SQLite and would pass the range, which is why the text is caught first. A
    // null makes the whole condition null, and a check lets that pass.
    return range.isEmpty() ? range : QString(column.name + " < '' and " + range);
}

QString sqlite_column(const Column& column)
{
    QStringList parts{column.name, sqlite_type(column), column.rules};
    // SQLite accepts nulls in most primary keys unless told otherwise.
    if (column.in_primary_key)
        parts << "not null";
    if (const QString check = sqlite_check(column); !check.isEmpty())
        parts << "check (" + check + ")";
    return parts.join(u' ');
}

/// The newly written value as PostgreSQL would store it; empty for a column that needs no such care.
QString sqlite_stored_form(const Column& column)
{
    const QString value = "new." + column.name;
    // The date 2024-03-15 becomes 2024-03-15 00:00:00.000. With one length for all, comparing the
    // texts compares the times.
    if (is_time(column))
        return "strftime('%Y-%m-%d %H:%M:%f', " + value + ")";
    // For two places, 1.005 * 1e2 is 100.49999999999999; the inner rounding makes it 100.5, the
    // outer 101, and the division 1.01. Integers, and reals that already fit, are kept as they
    // are.
    if (number_range(column).isEmpty())
        return {};
    // The inner rounding brings a half that floating point missed by a hair back to the half.
    return QString("iif(typeof(%1) = 'real' and %1 <> round(%1 * 1e%2) / 1e%2, round(round(%1 * 1e%2, 5)) / 1e%2, %1)")
        .arg(value)
        .arg(column.places);
}

QString create_table(const TableDefinition& table, QString (*column_text)(const Column&))
{
    QStringList items;
    for (const Column& column : table.columns)
        items << column_text(column);
    return table.head + " (" + (items + table.constraints).join(", ") + ")";
}

} // namespace

std::optional<TableDefinition> TableDefinition::parse(const SqlTokens& tokens)
{
    const std::size_t opening = find_sql(tokens, {u"("});
    // Refuses `create table ... as`, and anything behind the closing parenthesis. That includes
    // `without rowid`, and the triggers of for_sqlite() find their row by its rowid.
    if (find_sql(tokens, {u"create", u"table"}) != 0 || find_sql(tokens, {u"as"}) < opening ||
        closing_parenthesis(tokens, opening) + 1 != tokens.size())
        return std::nullopt;

    TableDefinition table{join_sql(slice_sql(tokens, 0, opening)), tokens[opening - 1].text, {}, {}};
    for (const SqlTokens& item : list_at(tokens, opening)) {
        if (is_constraint(item)) {
            table.constraints << join_sql(item);
            mark_primary_key(table.columns, item);
        } else {
            table.columns.push_back(parse_column(item));
        }
    }
    return table;
}

QStringList TableDefinition::for_postgresql() const
{
    return {create_table(*this, postgresql_column)};
}

QStringList TableDefinition::for_sqlite() const
{
    QStringList differences;
    QStringList corrections;
    for (const Column& column : columns) {
        if (const QString form = sqlite_stored_form(column); !form.isEmpty()) {
            differences << "new." + column.name + " <> " + form;
            corrections << column.name + " = " + form;
        }
    }

    QStringList statements{create_table(*this, sqlite_column)};
    if (corrections.isEmpty())
        return statements;
    // A corrected row equals its stored form, so the trigger's own update does not call for
    // another. A null differs from nothing and starts no correction. Quotes are taken off the
    // table name because the trigger name is quoted as a whole.
    for (const QString event : {"insert", "update"}) {
        statements << QString("create trigger if not exists \"%1_rounds_%2\" after %2 on %3 when %4 "
                              "begin update %3 set %5 where rowid = new.rowid; end")
                          .arg(QString(name).remove(u'"'), event, name, differences.join(" or "),
                               corrections.join(", "));
    }
    return statements;
}
