#pragma once

#include "platform/values/value.h"

class QLineEdit;

/// What may be typed into a field: a number such as "###" or "###.00", or a time such as "yyyy-mm-dd hh:mm".
/// A mask lets through texts that are no value, such as the 31st of February.
class Mask {
public:
    Mask() = default;
    explicit Mask(QString pattern) : m_pattern(std::move(pattern)) {}

    bool is_time() const { return m_pattern.contains("yy", Qt::CaseInsensitive); }
    /// Restricts what `edit` takes; the empty mask lifts the restriction.
    void apply_to(QLineEdit& edit) const;
    /// The text with which the editing of `value` starts.
    QString text_of(const Value& value) const;
    /// The typed text without the mask's own characters; empty when nothing is filled in.
    QString plain(const QString& typed) const;

private:
    QString m_pattern;
};
