/*
 * Builds the layout's column list first and derives the select statement from it, so that names
 * and order agree in both.
 */
#include "velmora/fees/fee_dictionary.h"

Layout fee_dictionary_items(const QString& joins_and_condition, const std::vector<Column>& further_columns)
{
    Layout layout;
    layout.columns = {
        {"item_iden", ColumnType::text(20)},   {"item_code", ColumnType::text(20)},
        {"fy_name", ColumnType::text(20)},     {"fy_ename", ColumnType::text(20)},
        {"fy_unit", ColumnType::text(10)},     {"is_mx", ColumnType::text(10)},
        {"is_valid", ColumnType::text(10)},    {"pym", ColumnType::text(10)},
        {"f_item_iden", ColumnType::text(20)}, {"price", ColumnType::money()},
        {"remark", ColumnType::text(20)},      {"person_number", ColumnType::whole()},
    };
    layout.columns.insert(layout.columns.end(), further_columns.begin(), further_columns.end());
    QStringList names;
    // The names go into the query without a table prefix. A joined table that also has, say, a
    // `remark` can make that name ambiguous to the server.
    for (const Column& column : layout.columns)
        names << column.name;
    // `joins_and_condition` is inserted as it stands, so it must bring its own `join` or `where`.
    layout.query =
        "select " + names.join(", ") + " from velmora_fy_dictionary " + joins_and_condition + " order by item_iden";
    return layout;
}
