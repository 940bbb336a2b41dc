#pragma once

#include "platform/values/value.h"

/// An operator at his workstation.
struct s_gdata {
    QString struserid;
    QString strusername;
    DateTime datcurdate;
    QString gstrcomputer;
};

/// The module's code within the suite.
QString get_app_code();
/// The id of the operator who is logged in.
QString get_op_code();
/// His name.
QString gf_get_op_name();
/// The hotel's telephone number; empty unless all its units have the same.
QString gf_get_tel();
/// The background of this row in a list shaded in bands.
std::int64_t set_one_two_color(const Value& row);

/// Makes the functions of this folder callable in the expressions of layouts.
void register_global_functions();
