/*
 * Times a settlement of ten thousand takings against its own statements run bare. One settlement
 * runs first while an interceptor notes its statements, which are then replayed in the same order
 * with a commit at the end.
 */
#include "basic/installation/installation.h"
#include "bench/bench.h"
#include "bench/lines.h"
#include "support/test_database.h"
#include "velmora_manager/settlement/settlement.h"

namespace {

const Figure settling("settlement.10000_checkouts", 2, [] {
    const TestFolder folder;
    const TestDatabase database;
    Connection connection;
    require(connection.open(database.address()) && install_schema(connection, "宾馆"));
    const auto fill = [&] {
        require(connection.execute("delete from velmora_jz_js") &&
                connection.execute(
                    "with recursive c(n) as (select 1 union all select n + 1 from c where n < 10000)"
                    " insert into velmora_jz (in_iden, dj_iden, name, op_code, op_date, note, je, md_je)"
                    " select n, 0, '夜总会结帐', 'li', server_now(), '客人夜总会结帐', n * 0.25, 1 from c") &&
                connection.commit());
    };

    // The statements of one settlement are overheard, to be run again with nothing around them.
    QStringList statements;
    fill();
    connection.intercept = [&](const QString& sql) {
        // A plain commit does not match, so the replay makes its own.
        if (sql.contains("velmora_jz"))
            statements << sql;
        return std::nullopt;
    };
    const auto ours = [&] { require(bool(settle_takings(connection, "li"))); };
    ours();
    // Left in place, the interceptor would go on adding to the list during the timed runs.
    connection.intercept = {};

    const auto bare = [&] {
        for (const QString& sql : statements)
            require(bool(connection.execute(sql, {{"op_code", "li"}})));
        require(bool(connection.commit()));
    };
    // The fill comes untimed before each run, so both sides find ten thousand newly inserted rows.
    return ratio_in_turns({ours, fill}, {bare, fill});
});

} // namespace
