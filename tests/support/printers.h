#pragma once

#include "platform/database/outcome.h"

#include <QRect>

#include <ostream>

// How GoogleTest shows our values when an expectation fails. It finds these functions by their name.
// NOLINTBEGIN(readability-identifier-naming)

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.to_string().toStdString();
}

inline void PrintTo(const DateTime& time, std::ostream* out)
{
    *out << time.to_string().toStdString();
}

inline void PrintTo(const Value& value, std::ostream* out)
{
    if (value.kind() == Value::Kind::text)
        PrintTo(value.text(), out);
    else
        *out << (value.is_null() ? "null" : value.text().toStdString());
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << 'x' << rect.height() << " at " << rect.x() << ',' << rect.y();
}

// NOLINTEND(readability-identifier-naming)
