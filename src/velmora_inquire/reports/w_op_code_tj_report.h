#pragma once

#include "velmora_inquire/reports/report_window.h"

/// The takings that the logged-in operator has settled, as a graph by month.
class w_op_code_tj_report : public ReportWindow {
public:
    w_op_code_tj_report();
};
