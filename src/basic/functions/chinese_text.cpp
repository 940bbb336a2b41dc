#include "basic/functions/chinese_text.h"

#include "basic/globals.h"

#include <algorithm>

namespace {

constexpr int most_initials = 12;

bool is_ascii(QChar character)
{
    return character.unicode() < 128;
}

QString initial_of(QChar character)
{
    if (is_ascii(character))
        return character.isLetterOrNumber() ? QString(character) : QString();
    const RowOutcome pinyin =
        sqlca().select_row("select min(pym) from hzk where hz = :hz", {{"hz", QString(character)}});
    return pinyin.value().text().left(1);
}

} // namespace

QString f_get_hzk(const QString& str_name)
{
    QString initials;
    for (const QChar character : str_name) {
        if (initials.size() < most_initials)
            initials += initial_of(character);
    }
    return initials.toUpper();
}

bool gf_check_chinese_char(const QString& str_hz)
{
    return !std::ranges::all_of(str_hz, is_ascii);
}

Value gf_get_midstr(const Value& str_in, const Value& str_flag)
{
    if (str_in.is_null() || str_flag.is_null())
        return {};
    const qsizetype found = str_flag.text().isEmpty() ? -1 : str_in.text().indexOf(str_flag.text());
    return found < 0 ? str_in : str_in.text().first(found);
}
