#pragma once

#include "platform/ui/control.h"
#include "platform/ui/mask.h"

#include <QAbstractSpinBox>

/// A field for a number or a time, with a mask and optionally a spinner.
class MaskEdit : public ControlOf<QAbstractSpinBox> {
public:
    explicit MaskEdit(const QString& mask = {});

    Event<> modified{this, "modified"}; ///< a typed text is finished by Enter or by leaving, or the spinner has stepped

    void set_mask(const QString& mask);
    /// Shows the spinner. A number steps within the range; a time steps by days.
    void set_spinner(Decimal lowest, Decimal highest, Decimal step = 1);

    /// Null when the field is empty or its text is no number or time.
    Value value() const;
    void set_value(const Value& value);
    void set_text(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    Mask m_mask;
    int m_characters = 0;
    Decimal m_lowest;
    Decimal m_highest;
    Decimal m_step;
};
