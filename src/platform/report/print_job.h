#pragma once

#include "platform/report/pages.h"

/// Sends pages to the default printer, or to the file that the settings name, whole: the file is replaced only once
/// it is written, and the printer's queue must have taken the job. A long job shows a box in which the operator can
/// cancel it, and then nothing is printed. Answers the number of pages printed; nothing when the job failed.
std::optional<int> print_pages(const RowSet& rows, QWidget* parent);
