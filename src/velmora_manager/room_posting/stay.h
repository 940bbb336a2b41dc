#pragma once

#include "platform/database/connection.h"
#include "platform/grid/layout.h"
#include "platform/values/result.h"

/// Who holds a room now.
struct Occupancy {
    bool is_group = false; ///< the room is one of a group's and has not left
    Row stays;             ///< their numbers: one, unless the room is free or the hotel's rows disagree
};

/// Who holds the room; the failure when that cannot be read.
Result<Occupancy, Outcome> occupancy_of(Connection& database, const QString& room_code);
/// Whether the stay is no longer charged; the failure when that cannot be read.
Result<bool, Outcome> is_billing_stopped(Connection& database, std::int64_t stay);

/// The rooms that are offered for charging.
Layout dw_jf_house_list();
/// A group's stay, and a single guest's. Both take the stay number.
Layout dw_jf_any_display();
Layout dw_jf_single_display();
/// The guest types.
Layout dw_velmora_gl_single_display();
