#pragma once

#include "platform/values/value.h"

/// A value as a display format shows it; null shows as nothing.
///  - Numbers: "#.00", "#.##", "###,###.00", "[general]". With no format a number keeps its places, two at most.
///  - Times: "yyyy.mm.dd hh:mm" and its kin ("mm" after "hh" is minutes), "[shortdate]", "[time]".
///  - A format without any placeholder is a constant text.
QString format_value(const Value& value, const QString& format = {});
