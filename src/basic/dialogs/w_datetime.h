#pragma once

#include "basic/dialogs/date_range_dialog.h"

/// Asks for the date range of a report. Entries 1 and 2 of the message object's `ia_parameter` bring the offered
/// begin and end, and take back the chosen ones widened to whole days. A cancellation leaves the text "*".
class w_datetime : public DateRangeDialog {
public:
    w_datetime();

private:
    bool iblnpd = false; ///< a valid range was confirmed
};
