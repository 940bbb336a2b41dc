#pragma once

#include "platform/grid/element.h"
#include "platform/ui/mask.h"

#include <QComboBox>
#include <QLineEdit>

/// The real Qt editor that lies over a grid's current cell: a line edit or a drop-down list.
/// The focus stays with the grid, which hands keys and the input method on.
class CellEditor {
public:
    explicit CellEditor(QWidget& grid);

    std::function<void()> edited;              ///< the operator has changed the text
    std::function<void(const Choice&)> chosen; ///< he has picked from the list

    /// Starts on a value, with all of its text selected.
    void edit_text(const Element& field, const ColumnType& type, const Value& value, double zoom);
    void edit_choice(const EditStyle& edit, std::vector<Choice> choices, const Value& value, const QString& shown,
                     double zoom);
    void stop();

    /// The editor at work, if any.
    QWidget* widget() { return m_active; }
    QLineEdit* line() { return m_active == &m_line ? &m_line : nullptr; }
    bool is_part(const QObject* object) const { return object == &m_line || object == &m_list; }
    /// The list of choices that drops down, which has the focus while it is open.
    bool is_open_list(const QObject* object) const { return object == m_list.view(); }
    void move_into(QWidget& surface);
    void show_at(const QRect& area, bool has_focus);
    /// Text being typed looks like the cell that it goes into.
    void take_colors(const QColor& text, const QColor& background);
    void show_list() { m_list.showPopup(); }

    /// The value that the editing started on, or that was last accepted.
    const Value& value() const { return m_value; }
    bool has_typed_text() const { return m_has_typed_text; }
    /// Nothing when the text is no value of the column.
    std::optional<Value> typed_value() const { return m_type.parse(m_mask.plain(m_line.text())); }
    /// Notes that the text is stored, and leaves it and the caret alone.
    void mark_accepted(const Value& value);

    /// Hands a key or input-method event to the editor. False when that has no use for it.
    bool offer(QEvent& event);

private:
    void start(QWidget& editor, const Value& value);
    /// Where the drop-down's field shows its text whole beside its arrow: over the cell `area`, wider where needed.
    QRect list_place(const QRect& area) const;

    QLineEdit m_line;
    QComboBox m_list;
    QWidget* m_active = nullptr;
    Mask m_mask;
    ColumnType m_type;
    std::vector<Choice> m_choices;
    int m_list_width = 100; ///< per cent of the cell's
    Value m_value;
    bool m_has_typed_text = false;
    bool m_shows_caret = false;
};
