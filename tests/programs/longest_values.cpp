/*
 * Builds the widest values that text and numeric columns can hold and writes them into one fee. A
 * column's name gives its script, its declared type gives the length, and the font decides which
 * small letter is widest.
 */
#include "programs/longest_values.h"

#include "platform/database/connection.h"
#include "velmora/fees/fee_dictionary.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QRegularExpression>

Script script_of(const QString& column)
{
    // Matches "pym" alone or after an underscore, so "fy_pym" counts and "xpym" does not.
    static const QRegularExpression letters("(^|_)pym$");
    // The ^ binds to work_unit alone: that must be the whole name, while the other words may end a
    // longer one, as in "fy_name".
    static const QRegularExpression chinese("(name|remark|note|^work_unit)$");
    if (letters.match(column).hasMatch())
        return Script::letters;
    return chinese.match(column).hasMatch() ? Script::chinese : Script::none;
}

QString longest_text(Script script, int characters, const QFont& font)
{
    QChar widest = u'瓶'; // Chinese characters are all as wide
    if (script == Script::letters) {
        const QFontMetricsF metrics(font);
        widest = 'a';
        // The strict comparison keeps the earlier of two equally wide letters.
        for (char16_t letter = u'b'; letter <= u'z'; ++letter) {
            if (metrics.horizontalAdvance(QChar(letter)) > metrics.horizontalAdvance(widest))
                widest = QChar(letter);
        }
    }
    return QString(characters, widest);
}

QString longest_number(const ColumnType& type)
{
    // A negative number of places counts as none, so no point is written.
    const int places = std::max(type.places, 0);
    // The width counts digits on both sides of the point, but neither sign nor point: width 8 with
    // 2 places gives -999999.99.
    return "-" + QString(type.width - places, '9') + (places > 0 ? "." + QString(places, '9') : "");
}

bool store_longest_fee(Connection& database)
{
    const Layout fees = fee_dictionary_items();
    const auto longest = [&](const QString& column, Script script) {
        return Value(longest_text(script, fees.column(column).type.width, QApplication::font()));
    };
    const ColumnType& price = fees.column("price").type;
    return bool(database.conclude(database.execute(
        "update velmora_fy_dictionary set fy_name = :name, pym = :pym, price = :price where item_iden = '010301'",
        {{"name", longest("fy_name", Script::chinese)},
         {"pym", longest("pym", Script::letters)},
         {"price", *price.parse(longest_number(price))}})));
}
