#pragma once

#include "platform/values/value.h"

/// The pinyin initials of a name, in upper case and at most 12. Letters and digits stand for themselves; a character
/// that the table `hzk` lacks, a blank or a punctuation mark adds nothing.
QString f_get_hzk(const QString& str_name);

/// Whether the text holds anything beyond ASCII.
bool gf_check_chinese_char(const QString& str_hz);

/// What stands before the first `str_flag`; the whole text when it has none. Null when either is null.
Value gf_get_midstr(const Value& str_in, const Value& str_flag);
