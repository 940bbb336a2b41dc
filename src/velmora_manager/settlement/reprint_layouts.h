#pragma once

#include "platform/grid/layout.h"

/// The numbers of the bills that an operator has checked out and not yet settled.
Layout dw_sl_fyk_out_dj_01();
/// A bill's checkouts, settled or not.
Layout dw_jz_dj_bd_list();
/// The reprint of one checkout of a bill, by bill and checkout number: the lines that it took, for as long as one of
/// the bill's checkouts is unsettled.
Layout dw_velmora_jz_print_bak();
