#pragma once

#include "platform/grid/layout.h"

/// The editable list of all units of measure.
Layout dw_unit();
/// The suite's modules, for a drop-down: `name` is shown and `code` stored.
Layout dw_unit_app();
/// The units, for a drop-down: `unit_name` is shown and `unit_code` stored.
Layout ddw_fy_unit();
