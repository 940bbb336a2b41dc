#pragma once

#include "platform/grid/layout.h"

// Reports over the settlement totals from `d_start1` to `d_end1`, both inclusive.
// `yj_sum_je` is the amount received, `md_sum_je` the amount waived and `hj_sum_je` both together.

/// A graph of one operator's takings by month.
Layout dw_op_code_tj_report_pic();
/// A graph of every operator's takings by month.
Layout dw_all_op_code_tj_report_pic();
/// A table with one row for each operator.
Layout dw_all_op_code_tj_report();
