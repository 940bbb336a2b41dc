/*
 * Shades rows by parity: row 2 gets red 230, row 3 gets 210.
 */
#include "basic/printing/gf_setrowcolor.h"

#include "platform/ui/look.h"

std::int64_t gf_setrowcolor(const Value& currentrow)
{
    const bool is_even = !currentrow.is_null() && currentrow.integer() % 2 == 0;
    return color_value(QColor(is_even ? 230 : 210, 240, 230));
}
