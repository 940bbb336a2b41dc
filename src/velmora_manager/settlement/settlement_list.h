#pragma once

#include "platform/grid/layout.h"

/// An operator's unsettled checkouts with page sums and totals, for the screen and for paper.
Layout dw_velmora_jz_op_js();
