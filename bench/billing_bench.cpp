#include "basic/globals.h"
#include "basic/installation/installation.h"
#include "bench/bench.h"
#include "platform/ui/windows.h"
#include "programs/common/libraries.h"
#include "support/test_database.h"
#include "velmora_manager/billing/bill_lines.h"
#include "velmora_manager/billing/checkout.h"
#include "velmora_manager/billing/fee_picker.h"

#include <QApplication>
#include <QTest>

namespace {

/// A venue whose fee items stand in groups of a hundred.
struct Venue {
    TestFolder folder;
    TestDatabase database;
    Application application;

    explicit Venue(int fee_items, int archived_lines = 0)
    {
        register_libraries();
        require(sqlca().open(database.address()) && install_schema(sqlca(), "宾馆"));
        fill(fee_items, "velmora_fy_dictionary (item_iden, f_item_iden, fy_name, pym, price, is_mx, is_valid) "
                        "select cast(n as varchar(20)), case when n % 100 = 0 then '' else cast(n / 100 * 100 as "
                        "varchar(20)) end, '啤酒' || n, 'pj' || n, 12.5, 'Y', '1'");
        fill(archived_lines, "velmora_fyk_bak (in_iden, max_iden, dj_iden, je) select 1000000 + n / 10, n % 10, 0, 1");
    }
    ~Venue() { sqlca().close(); }

    static void fill(int count, const QString& insert)
    {
        require(sqlca().execute("with recursive c(n) as (select 0 union all select n + 1 from c where n + 1 < :count) "
                                "insert into " +
                                    insert + " from c",
                                {{"count", count}}) &&
                sqlca().commit());
    }
};

Window& open_console()
{
    Window* console = open_window("w_velmora_gl_01");
    QApplication::processEvents();
    return *console;
}

double seconds_to_open(int fee_items)
{
    const Venue venue(fee_items);
    return best_seconds(open_console, 5, discard_windows);
}

double seconds_per_keystroke(int fee_items)
{
    const Venue venue(fee_items);
    auto& fees = dynamic_cast<FeePicker&>(*open_console().findChild<QWidget*>("fees"));
    fees.cbx_1->click();
    const auto type = [&] {
        QTest::keyClick(fees.sle_3, 'j');
        QApplication::processEvents();
    };
    return best_seconds(type, 20, [&] {
        fees.sle_3->setText("p");
        QApplication::processEvents();
    });
}

void add_ten_lines(RowSet& lines)
{
    lines.reset();
    for (int line = 0; line < 10; ++line)
        require(bool(add_line(sqlca(), lines, {0, "1", "啤酒", "li", DateTime::now()})));
}

void save_and_check_out(RowSet& lines)
{
    const auto number = save_bill(sqlca(), lines, {.is_new = true});
    require(number && check_out(sqlca(), {{*number}, "li", DateTime::now()}));
}

double seconds_per_bill()
{
    RowSet lines("dw_velmora_fyk", sqlca());
    return best_seconds([&] { save_and_check_out(lines); }, 30, [&] { add_ten_lines(lines); });
}

/// Overhears the statements of one bill, and times them with nothing around them.
double seconds_per_bare_bill()
{
    QStringList statements;
    RowSet lines("dw_velmora_fyk", sqlca());
    add_ten_lines(lines);
    sqlca().intercept = [&](const QString& sql) {
        statements << sql.trimmed();
        return std::nullopt;
    };
    save_and_check_out(lines);
    sqlca().intercept = {};

    std::int64_t bill = 1000;
    const Value now = DateTime::now();
    const auto run = [&] {
        int line = 0;
        ++bill;
        for (const QString& sql : statements) {
            const Arguments values{{"in_iden", bill}, {"number", bill},  {"room_code", ""}, {"house_code", {}},
                                   {"dj_iden", 0},    {"op_code", "li"}, {"due", 125},      {"waived", 0},
                                   {"v0", ++line},    {"v1", "1"},       {"v2", 1},         {"v3", "li"},
                                   {"v4", now},       {"v5", bill},      {"v6", 12},        {"posting_time", now}};
            if (sql == "COMMIT")
                require(bool(sqlca().commit()));
            else if (sql.contains("velmora_") || sql.contains("night_group") || sql.contains("qovu_jz"))
                require(sql.startsWith("select") ? bool(sqlca().select_rows(sql, values))
                                                 : bool(sqlca().execute(sql, values)));
        }
    };
    return best_seconds(run, 30);
}

double seconds_per_bill_beside(int archived_lines)
{
    const Venue venue(100, archived_lines);
    return seconds_per_bill();
}

const Figure opening("billing.open_console", 12, [] { return seconds_to_open(10'000) / seconds_to_open(1'000); });
const Figure keystroke("billing.fee_keystroke", 4,
                       [] { return seconds_per_keystroke(10'000) / seconds_per_keystroke(100); });
const Figure full_archive("billing.full_archive", 1.5,
                          [] { return seconds_per_bill_beside(1'000'000) / seconds_per_bill_beside(0); });
const Figure overhead("billing.against_bare_statements", 2, [] {
    const Venue venue(100, 1'000'000);
    return seconds_per_bill() / seconds_per_bare_bill();
});

} // namespace
