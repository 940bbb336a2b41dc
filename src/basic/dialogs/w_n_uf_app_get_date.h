#pragma once

#include "basic/dialogs/date_range_dialog.h"

/// Asks for two dates. Entries 1 and 2 of the message object's `ia_parameter` bring the offered ones and entry 4
/// their display format. The chosen ones come back at midnight; a cancellation writes nothing.
class w_n_uf_app_get_date : public DateRangeDialog {
public:
    w_n_uf_app_get_date();
};
