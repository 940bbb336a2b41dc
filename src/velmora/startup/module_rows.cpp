/*
 * Repairs two small tables at start-up so that they give one clear answer. A healthy table is only
 * read; deleting and inserting happen when the number of rows is wrong.
 */
#include "velmora/startup/module_rows.h"

Outcome keep_one_system_name(Connection& connection, const QString& module_name)
{
    if (connection.select_row("select 1 from yname"))
        return {};
    // Both statements count the rows again under the lock, since another workstation may have
    // repaired the table meanwhile. Several rows are all deleted, and the module's name then takes
    // their place.
    Outcome outcome = connection.lock("yname");
    if (outcome)
        outcome = connection.execute("delete from yname where (select count(*) from yname) > 1");
    if (outcome)
        outcome = connection.execute("insert into yname (yname) select :name where not exists (select 1 from yname)",
                                     {{"name", module_name}});
    return connection.conclude(outcome);
}

bool settle_delete_option(Connection& connection)
{
    const QString of_option = " from table_option where table_name = 'base_data'";
    const RowsOutcome read = connection.select_rows("select table_option" + of_option);
    if (read.failed()) // deleting waits for a start that can read the option
        return false;
    const std::vector<Row>& stored = read.rows;
    if (stored.size() == 1)
        return stored.front().front() == "yes";
    if (stored.size() > 1) // after a failure the next start tries again
        static_cast<void>(connection.conclude(connection.execute("delete" + of_option)));
    return true;
}
