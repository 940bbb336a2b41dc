#pragma once

#include "basic/work_log/log_viewer.h"

/// The work log that the frame writes on exit. After a refused delete it clears no more until it is opened again.
class w_log : public LogViewer {
public:
    w_log();
};

Layout dw_log();
