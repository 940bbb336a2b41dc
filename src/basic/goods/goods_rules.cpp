#include "basic/goods/goods_rules.h"

#include "platform/grid/row_set.h"

GoodsUse use_of_goods(Connection& connection, const QString& code)
{
    const RowOutcome counts = connection.select_row(
        "select (select count(*) from stock_base where goods_iden = :code and (sl <> 0 or sl is null)),"
        " (select count(*) from dish_detail where goods_iden = :code)",
        {{"code", code}});
    if (!counts)
        return GoodsUse::unreadable;
    if (counts.value(0).integer() > 0)
        return GoodsUse::in_stock;
    return counts.value(1).integer() > 0 ? GoodsUse::in_dish : GoodsUse::none;
}

Outcome save_goods(Connection& connection, RowSet& goods, const QString& parent_code)
{
    Outcome outcome = goods.write_changes();
    if (outcome)
        outcome = connection.execute("update goods set is_mx = 'N' where goods_iden = :code", {{"code", parent_code}});
    outcome = connection.conclude(outcome);
    if (outcome)
        goods.clear_changes();
    return outcome;
}

std::optional<Ingredient> read_ingredient(Connection& connection, const QString& code)
{
    const RowOutcome goods = connection.select_row(
        "select goods_name, goods_unit, is_mx from goods where goods_iden = :code", {{"code", code}});
    if (goods.failed())
        return std::nullopt;
    return Ingredient{code, goods.value(0), goods.value(1), goods.value(2).text() == "N"};
}

CleanUp remove_categories_from_dishes(Connection& connection)
{
    RowSet categories("dw_pc_del_is_mx", connection);
    categories.retrieve();
    for (int row = 1; row <= categories.row_count(); ++row) {
        const QString code = categories.text(row, "goods_iden");
        const Outcome deleted =
            connection.execute("delete from dish_detail where goods_iden = :code", {{"code", code}});
        if (!deleted)
            return {connection.conclude(deleted), code};
    }
    return {connection.commit(), {}};
}
