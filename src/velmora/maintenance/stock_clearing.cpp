#include "velmora/maintenance/stock_clearing.h"

namespace {

constexpr auto not_emptied = "清空数据表失败";

/// A statement, and the box that reports its failure.
struct Step {
    const char* sql;
    const char* title;
    const char* text = not_emptied;
};

constexpr Step later_steps[] = {
    {"delete from stock_input_lock", "提示0"},
    {"delete from stock_output", "提示1"},
    {"delete from stock_output_tk", "提示2"},
    {"delete from stock_output_lock", "提示3"},
    {"delete from stock_base", "提示4"},
    {"delete from stock_base_tz", "提示5"},
    {"delete from stock_base_jc", "提示6"},
    {"delete from stock_base_jc_temp", "提示7"},
    {"delete from total_table", "提示8"},
    {"delete from wl_bs", "提示9"},
    {"delete from wl_base_save", "提示10"},
    {"delete from wl_price_tj", "提示11"},
    {"delete from wl_price_yk", "提示12"},
    {"delete from op_ph", "提示13"},
    {"delete from dhd", "提示14"},
    {"insert into stock_input_lock values ('unlock', 0, 0)", "提示14", "置入库锁缺省数据失败"},
    {"insert into stock_output_lock values ('unlock', 0, 0)", "提示15", "置出库锁缺省数据失败"},
};

} // namespace

std::optional<MessageBox> clear_stock(Connection& connection)
{
    const auto undo = [&](const QString& title, const QString& text) {
        connection.rollback();
        return MessageBox{title, text};
    };
    if (const Outcome marked = connection.conclude(connection.execute("update stock_input set tool = 1")); !marked)
        return undo("提示-2", "更新清空标志失败" + marked.error_text);
    if (const Outcome emptied = connection.execute("delete from stock_input"); !emptied)
        return undo("提示-1", not_emptied + emptied.error_text);
    for (const Step& step : later_steps) {
        if (!connection.execute(step.sql))
            return undo(step.title, step.text);
    }
    if (const Outcome committed = connection.commit(); !committed)
        return undo("提示", not_emptied + committed.error_text);
    return std::nullopt;
}
