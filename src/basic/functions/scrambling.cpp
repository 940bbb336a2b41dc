#include "basic/functions/scrambling.h"

#include "platform/values/gbk.h"

#include <QRandomGenerator>

#include <array>

namespace {

// The form is a square of digits, written row by row. Positions and columns count from 0.
constexpr int side = 20;
constexpr int form_length = side * side;
constexpr int hidden_length = 2 * side;
constexpr int checksum_start = form_length - side + 7;
constexpr int checksum_length = 5;
/// The columns of the hundreds, tens and units of a byte: in the first half of the text, and in the second.
constexpr std::array<std::array<int, 3>, 2> byte_columns{{{13, 2, 17}, {5, 19, 0}}};
constexpr auto padding = "q7Lm2ZxT9bRw4KcVe1HsY6uNa3JdG8oPf5WiB0tXk2MyC7rUg4DnE9vSh1Az";

int position_of(int byte, int digit)
{
    return byte % side * side + byte_columns.at(byte / side).at(digit);
}

int checksum_of(const QString& form)
{
    int sum = 0;
    const QString summed = form.first(form_length).remove(checksum_start, checksum_length);
    for (const QChar digit : summed)
        sum += digit >= '0' && digit <= '9' ? digit.digitValue() : 0;
    return sum;
}

QString in_digits(int number, int count)
{
    return QString::number(number).rightJustified(count, '0');
}

} // namespace

Value make_password(const Value& str_password)
{
    if (str_password.text().isEmpty())
        return str_password;
    QRandomGenerator filler(static_cast<quint32>(QTime::currentTime().second()));
    QString form;
    while (form.size() < form_length)
        form += QString::number(filler.bounded(10));

    const QByteArray hidden = to_gbk(str_password.text()) + padding;
    for (int byte = 0; byte < hidden_length; ++byte) {
        const QString digits = in_digits(static_cast<unsigned char>(hidden[byte]), 3);
        for (int digit = 0; digit < 3; ++digit)
            form[position_of(byte, digit)] = digits[digit];
    }
    return form.replace(checksum_start, checksum_length, in_digits(checksum_of(form), checksum_length));
}

Value unmake_password(const Value& str_password)
{
    if (str_password.is_null())
        return {};
    const QString form = str_password.text().leftJustified(form_length);
    if (checksum_of(form) != form.mid(checksum_start, checksum_length).toInt())
        return "";

    QByteArray hidden;
    for (int byte = 0; byte < hidden_length; ++byte) {
        QString digits;
        for (int digit = 0; digit < 3; ++digit)
            digits += form[position_of(byte, digit)];
        if (const int code = digits.toInt(); code > 0 && code <= 255)
            hidden += static_cast<char>(code);
    }
    return from_gbk(hidden);
}
