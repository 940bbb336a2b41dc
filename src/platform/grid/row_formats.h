#pragma once

#include "platform/grid/row_set.h"

#include <QtEndian>

// The contents of the files of row_files.h. Each is empty when the rows are more than its format holds.

QByteArray as_text_file(const RowSet& rows);
QByteArray as_dbase3_file(const RowSet& rows);
QByteArray as_excel5_file(const RowSet& rows);
QByteArray as_report_file(const RowSet& rows);

/// `text` in GBK, without the characters that reach beyond `limit` bytes.
QByteArray gbk_within(const QString& text, int limit);

/// The numbers one after another, each as a little-endian `Unit`.
template<class Unit, class... Numbers>
QByteArray packed(Numbers... numbers)
{
    const std::array units{qToLittleEndian(static_cast<Unit>(numbers))...};
    return {reinterpret_cast<const char*>(units.data()), sizeof(units)};
}
