#pragma once

#include "basic/work_log/log_viewer.h"

/// The work log as the modules that fill `attr_name` and `compu_name` keep it.
class w_7_1_log : public LogViewer {
public:
    w_7_1_log() : LogViewer("dw_7_1_enter_log") {}
};

Layout dw_7_1_enter_log();
