/*
 * Turns a pattern into limits on what a line edit accepts, and values into text to edit. A pattern
 * with "yy" becomes a Qt input mask, another non-empty one a validator.
 */
#include "platform/ui/mask.h"

#include "platform/values/format.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

void Mask::apply_to(QLineEdit& edit) const
{
    // Validators made below are children of the edit and would pile up until it goes. Whatever
    // validator is set gets deleted, so one that belongs elsewhere must be detached first.
    delete edit.validator();
    if (is_time()) {
        static const QRegularExpression placeholder("[ymdhs]", QRegularExpression::CaseInsensitiveOption);
        return edit.setInputMask(QString(m_pattern).replace(placeholder, "0") + ";_");
    }
    edit.setInputMask({});
    if (m_pattern.isEmpty())
        return;
    // Commas take no digit place: "#,###.00" allows four digits, then optionally a point and up to
    // two more.
    const QString digits = QString(m_pattern).remove(',');
    const qsizetype places = digits.section('.', 1).size();
    const QString fraction = places > 0 ? QString(R"((\.\d{0,%1})?)").arg(places) : QString();
    const QString number = QString(R"(-?\d{0,%1})").arg(digits.section('.', 0, 0).size()) + fraction;
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(number), &edit));
}

QString Mask::text_of(const Value& value) const
{
    if (m_pattern.isEmpty())
        return value.kind() == Value::Kind::number ? value.number().normalized().to_string() : format_value(value);
    if (is_time() || value.is_null())
        return format_value(value, m_pattern);
    return value.number().rounded(static_cast<int>(m_pattern.section('.', 1).size())).to_string();
}

QString Mask::plain(const QString& typed) const
{
    // A time whose digits are all zero counts as not filled in.
    static const QRegularExpression filled_in("[1-9]");
    return is_time() && !typed.contains(filled_in) ? QString() : typed;
}
