#pragma once

class Grid;

/// Lets the operator preview and print a report in `w_setprint`, and returns when that has closed. First fills in
/// those of the texts `xtm` (title), `zbr` (preparer) and `dqsj` (time) that the report has. Does nothing without rows.
void gf_print(Grid& objdw);
