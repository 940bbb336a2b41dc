#pragma once

class RowSet;

/// Makes `copy` show what `report` shows, with a definition of its own and all fields in black. It shares the rows of
/// an ordinary report, and takes those of a composite one.
void copy_report(RowSet& report, RowSet& copy);
