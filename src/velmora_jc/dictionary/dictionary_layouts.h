#pragma once

#include "platform/grid/layout.h"

/// The light blue of the dictionary's window.
inline constexpr QColor dictionary_background(166, 202, 240);

/// The whole fee dictionary, read only: what the fee tree is built from.
Layout dw_velmora_fy_dictionary();
/// The editable items under one code, which is the argument.
Layout dw_velmora_fy_dictionary_list();
