/*
 * Times the connection's reading and writing against bare Qt queries. Both sides of a figure share
 * one Lines, so they work on the same table.
 */
#include "bench/bench.h"
#include "bench/lines.h"

namespace {

const Figure reading("database.read", 1, [] {
    Lines lines(100'000);
    const auto ours = [&] {
        require(!lines.ours.select_each(Lines::select_all, {}, [](Row&&) { return true; }).failed());
    };
    return ratio_in_turns({ours}, {[&] { lines.read_plainly(); }});
});

const Figure writing("database.write", 1.5, [] {
    Lines lines(1);
    const QString sql = "insert into line (id, name, amount, at) values (:id, :name, :amount, :at)";
    const QString name = "啤酒";
    const DateTime now = DateTime::now();
    const auto ours = [&] {
        // Row 1 is there already, so the ids run from 2 to 1999, which makes 1998 inserts a run.
        for (int id = 2; id < 2000; ++id) {
            const Arguments values{{"id", id}, {"name", name}, {"amount", Decimal::scaled(125, 1)}, {"at", now}};
            require(!lines.ours.execute(sql, values).failed());
        }
        // Takes the rows back, so that the next run of either side can insert the same ids without
        // breaking the primary key.
        lines.ours.rollback();
    };
    const auto plain = [&] {
        QSqlQuery query(lines.plain);
        require(lines.plain.transaction() && query.prepare(sql));
        for (int id = 2; id < 2000; ++id) {
            query.bindValue(":id", id);
            query.bindValue(":name", name);
            query.bindValue(":amount", 12.5);
            query.bindValue(":at", now.to_string());
            require(query.exec());
        }
        lines.plain.rollback();
    };
    return ratio_in_turns({ours}, {plain}, 9);
});

} // namespace
