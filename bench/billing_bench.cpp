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

#include <memory>
#include <vector>

namespace {

/// The size of a venue: its fee items, which stand in groups of a hundred, and its archived bill lines.
struct Size {
    int fee_items;
    int archived_lines = 0;
};

/// Venues of different sizes in one folder, which the desk's connection reaches one at a time, so that the two sides
/// of a figure can take turns.
class Venues {
public:
    explicit Venues(std::initializer_list<Size> sizes)
    {
        register_libraries();
        for (const Size& size : sizes) {
            const TestDatabase& database = *m_databases.emplace_back(std::make_unique<TestDatabase>());
            require(sqlca().open(database.address()) && install_schema(sqlca(), "宾馆"));
            fill(size.fee_items, "velmora_fy_dictionary (item_iden, f_item_iden, fy_name, pym, price, is_mx, is_valid) "
                                 "select cast(n as varchar(20)), case when n % 100 = 0 then '' else cast(n / 100 * 100 "
                                 "as varchar(20)) end, '啤酒' || n, 'pj' || n, 12.5, 'Y', '1'");
            fill(size.archived_lines,
                 "velmora_fyk_bak (in_iden, max_iden, dj_iden, je) select 1000000 + n / 10, n % 10, 0, 1");
            m_current = &database;
        }
    }
    ~Venues()
    {
        discard_windows();
        sqlca().close();
    }
    Venues(const Venues&) = delete;
    Venues& operator=(const Venues&) = delete;

    /// Points the desk at a venue. On a change the windows go, and `warm_up` runs, untimed, so that the statements of
    /// the work to come are prepared on the new login, as they are on a desk that has been working a while.
    void use(std::size_t venue, const std::function<void()>& warm_up = {})
    {
        const TestDatabase& database = *m_databases.at(venue);
        if (m_current == &database)
            return;
        discard_windows();
        require(bool(sqlca().open(database.address())));
        m_current = &database;
        if (warm_up)
            warm_up();
    }

private:
    static void fill(int count, const QString& insert)
    {
        require(sqlca().execute("with recursive c(n) as (select 0 union all select n + 1 from c where n + 1 < :count) "
                                "insert into " +
                                    insert + " from c",
                                {{"count", count}}) &&
                sqlca().commit());
    }

    TestFolder m_folder;
    std::vector<std::unique_ptr<TestDatabase>> m_databases;
    const TestDatabase* m_current = nullptr;
    Application m_application;
};

Window& open_console()
{
    Window* console = open_window("w_velmora_gl_01");
    QApplication::processEvents();
    return *console;
}

/// Opening the console in one of the venues.
Side opening_in(Venues& venues, std::size_t venue)
{
    return {open_console, [&venues, venue] {
                discard_windows();
                venues.use(venue, [] {
                    open_console();
                    discard_windows();
                });
            }};
}

/// A key typed into the fee picker's search of the console, in one of the venues.
class Typing {
public:
    Typing(Venues& venues, std::size_t venue) : m_venues(venues), m_venue(venue) {}

    Side side()
    {
        const auto type = [this] {
            QTest::keyClick(m_fees->sle_3, 'j');
            QApplication::processEvents();
        };
        return {type, [this, type] {
                    m_venues.use(m_venue, [this, type] {
                        m_fees = &dynamic_cast<FeePicker&>(*open_console().findChild<QWidget*>("fees"));
                        m_fees->cbx_1->click();
                        m_fees->sle_3->setText("p");
                        type();
                    });
                    m_fees->sle_3->setText("p");
                    QApplication::processEvents();
                }};
    }

private:
    Venues& m_venues;
    std::size_t m_venue;
    FeePicker* m_fees = nullptr;
};

void add_ten_lines(RowSet& lines)
{
    lines.reset();
    for (int line = 0; line < 10; ++line)
        require(bool(add_line(sqlca(), lines, {0, "1", "啤酒", "li", DateTime::now()})));
}

void save_and_check_out(RowSet& lines)
{
    const auto number = save_bill(sqlca(), lines, {.is_new = true});
    require(number && check_out(sqlca(), {{*number}, "li", DateTime::now(), shown_lines(lines)}));
}

/// A bill of ten lines saved and checked out by the console's own functions.
Side billing(RowSet& lines, const std::function<void()>& before = {})
{
    return {[&lines] { save_and_check_out(lines); },
            [&lines, before] {
                if (before)
                    before();
                add_ten_lines(lines);
            }};
}

/// Overhears the statements of one bill, to run them with nothing around them.
Side bare_billing(RowSet& lines)
{
    auto statements = std::make_shared<QStringList>();
    add_ten_lines(lines);
    sqlca().intercept = [statements](const QString& sql) {
        *statements << sql.trimmed();
        return std::nullopt;
    };
    save_and_check_out(lines);
    sqlca().intercept = {};

    return {[statements, bill = std::int64_t{1000}, now = Value(DateTime::now())]() mutable {
        int line = 0;
        ++bill;
        for (const QString& sql : *statements) {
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
    }};
}

const Figure opening("billing.open_console", 12, [] {
    Venues venues{{10'000}, {1'000}};
    return ratio_in_turns(opening_in(venues, 0), opening_in(venues, 1));
});

const Figure keystroke("billing.fee_keystroke", 4, [] {
    Venues venues{{10'000}, {100}};
    Typing many(venues, 0);
    Typing few(venues, 1);
    return ratio_in_turns(many.side(), few.side(), 21);
});

const Figure full_archive("billing.full_archive", 1.5, [] {
    Venues venues{{100, 1'000'000}, {100}};
    RowSet lines("dw_velmora_fyk", sqlca());
    const auto in_venue = [&](std::size_t venue) {
        return billing(lines, [&venues, &lines, venue] {
            venues.use(venue, [&lines] {
                add_ten_lines(lines);
                save_and_check_out(lines);
            });
        });
    };
    return ratio_in_turns(in_venue(0), in_venue(1), 31);
});

const Figure overhead("billing.against_bare_statements", 2, [] {
    const Venues venues{{100, 1'000'000}};
    RowSet lines("dw_velmora_fyk", sqlca());
    return ratio_in_turns(billing(lines), bare_billing(lines), 31);
});

} // namespace
