/*
 * Makes C++ functions callable from layout expressions by wrapping each in a lambda that takes and
 * returns Value.
 */
#include "velmora/functions/global_functions.h"

#include "basic/globals.h"
#include "basic/printing/gf_setrowcolor.h"
#include "platform/expression/expression.h"
#include "velmora/functions/trun_rmb.h"

namespace {

using Values = std::span<const Value>;

// The lambda keeps the function pointer and calls it at each evaluation, so an expression sees the
// operator of that moment, not of the registration.
void register_text(const QString& name, QString (*text)())
{
    register_function(name, {0, 0, [text](Values, const Scope&) { return Value(text()); }});
}

} // namespace

QString get_app_code()
{
    return globals().app_code;
}

QString get_op_code()
{
    return globals().gstruserid;
}

QString gf_get_op_name()
{
    return globals().gtrusername;
}

QString gf_get_tel()
{
    // `distinct` folds units that share a number into one row. A read that fails gives the empty
    // text.
    const RowOutcome found = sqlca().select_row("select distinct tel from unit");
    return found ? found.value().text() : QString();
}

std::int64_t set_one_two_color(const Value& row)
{
    return gf_setrowcolor(row);
}

void register_global_functions()
{
    register_text("get_app_code", get_app_code);
    register_text("get_op_code", get_op_code);
    register_text("gf_get_op_name", gf_get_op_name);
    register_text("gf_get_tel", gf_get_tel);
    register_function("set_one_two_color",
                      {1, 1, [](Values given, const Scope&) { return Value(set_one_two_color(given[0])); }});
    // number() also accepts a text that is a number. Anything else counts as 0, for which
    // trun_rmb() gives an empty text.
    register_function("trun_rmb",
                      {1, 1, [](Values given, const Scope&) { return Value(trun_rmb(given[0].number())); }});
}
