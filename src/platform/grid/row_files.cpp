/*
 * Writes rows to a file by choosing the writer for the format and passing its bytes to write_file,
 * and cuts GBK text for the writers without splitting a character.
 */
#include "platform/grid/row_files.h"

#include "platform/grid/row_formats.h"
#include "platform/system/settings_file.h"
#include "platform/values/gbk.h"

bool save_rows(const RowSet& rows, const QString& path, RowFormat format)
{
    if (rows.definition().columns.empty())
        return false;
    // Indexed by RowFormat, so both orders must agree: excel5 is 2 and picks as_excel5_file.
    constexpr std::array writers{as_text_file, as_dbase3_file, as_excel5_file, as_report_file};
    const QByteArray content = writers.at(static_cast<std::size_t>(format))(rows);
    return !content.isEmpty() && write_file(path, content);
}

QByteArray gbk_within(const QString& text, int limit)
{
    const QByteArray bytes = to_gbk(text);
    qsizetype end = 0;
    while (end < bytes.size()) {
        // With limit 4, "a" and two double-byte characters end at 1, 3 and 5, so 3 bytes stay.
        const int length = static_cast<unsigned char>(bytes[end]) < 0x80 ? 1 : 2;
        if (end + length > limit)
            break;
        end += length;
    }
    return bytes.left(end);
}
