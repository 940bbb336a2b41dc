#pragma once

#include "platform/report/pages.h"

/// Sends pages to the default printer, or to the file that the settings name. A long job shows a box in which the
/// operator can cancel it. Answers the number of pages printed; nothing when the job failed.
std::optional<int> print_pages(const RowSet& rows, QWidget* parent);
