#pragma once

#include "platform/values/value.h"

enum class NumeralForm {
    money,  ///< rounded to cents, with 元, 角 and 分
    digits, ///< every carried place, after 点
};

/// A number in capital figures; a negative one begins with 负. An amount of money that is null or has more than
/// 17 whole digits is refused with a message, and answers the empty text.
QString decimaltocn(const Value& number, NumeralForm cntype);

/// The ordinary numeral for 1 to 12; empty for anything else.
QString get_number_to_chinese(const Value& number1);
