#pragma once

#include "platform/values/value.h"

/// The background of a row in a list shaded in bands, as a colour value. Null counts as an odd row.
std::int64_t gf_setrowcolor(const Value& currentrow);
