/*
 * Joins a spin box to a Mask that limits its line edit. The text is the only store of the value:
 * value() parses it at each call, and set_value() writes it anew. Stepping reads, changes and
 * writes the value, then raises `modified`, which the setters do not raise themselves.
 */
#include "platform/ui/mask_edit.h"

#include "platform/ui/controls.h"

#include <QLineEdit>

#include <algorithm>

MaskEdit::MaskEdit(const QString& mask)
{
    setButtonSymbols(NoButtons);
    set_mask(mask);
    connect(this, &QAbstractSpinBox::editingFinished, this,
            [this] { finish_typed_text(*this, *lineEdit(), modified); });
}

void MaskEdit::set_mask(const QString& mask)
{
    m_mask = Mask(mask);
    m_characters = static_cast<int>(mask.size());
    // Has to come before apply_to, which deletes the validator that it finds.
    lineEdit()->setValidator(nullptr); // the spin box's own, which it keeps
    m_mask.apply_to(*lineEdit());
}

void MaskEdit::set_spinner(Decimal lowest, Decimal highest, Decimal step)
{
    m_lowest = lowest;
    m_highest = highest;
    m_step = step;
    setButtonSymbols(UpDownArrows);
}

Value MaskEdit::value() const
{
    const ColumnType type = m_mask.is_time() ? ColumnType::time() : ColumnType::decimal();
    return type.parse(m_mask.plain(text())).value_or(Value());
}

void MaskEdit::set_value(const Value& value)
{
    set_text(m_mask.text_of(value));
}

void MaskEdit::set_text(const QString& text)
{
    lineEdit()->setText(text);
}

QSize MaskEdit::sizeHint() const
{
    // Measured in zeros, at least four: "###" gets the width of four, "yyyy-mm-dd" that of ten.
    return {fontMetrics().horizontalAdvance(QString(std::max(m_characters, 4), '0')) + 36,
            ControlOf::sizeHint().height()};
}

void MaskEdit::stepBy(int steps)
{
    if (m_mask.is_time()) {
        // An empty field steps from the present moment, so one step up gives tomorrow at this time
        // of day.
        const DateTime time = value().is_null() ? DateTime::now() : value().time();
        set_value(DateTime{time.date.addDays(steps), time.time});
    } else {
        // With a highest value of 10 and a step of 2, a step up from 9 stops at 10. The clamp
        // needs lowest <= highest.
        set_value(std::clamp(value().number() + m_step * steps, m_lowest, m_highest));
    }
    modified();
}

QAbstractSpinBox::StepEnabled MaskEdit::stepEnabled() const
{
    // Both directions stay enabled at the ends of the range, where stepBy holds the number.
    return m_step.is_zero() || isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled;
}
