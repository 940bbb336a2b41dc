#pragma once

#include "platform/values/value.h"

#include <QColor>
#include <QRect>

enum class Band { header, detail, summary, footer };

/// A stored value and the text that stands for it.
struct Choice {
    QString text;
    Value value;
};

/// How a column is shown and edited.
struct EditStyle {
    enum class Kind { text, check_box, radio_buttons, drop_down };

    Kind kind = Kind::text;
    int limit = 0;               ///< characters that can be typed; 0 leaves it to the column's type
    QString mask;                ///< see Mask
    std::vector<Choice> choices; ///< of a check box: ticked, then cleared
    QString list_layout;         ///< a drop-down whose choices are the rows of this layout
    QString list_text;           ///< the column of those rows that is shown
    QString list_value;          ///< and the one that is stored
    int list_width = 100;        ///< of the opened list, in per cent of the cell's width
    QString unlisted_column;     ///< a stored value that the list lacks shows this column of its row, not itself
    bool shows_arrow = false;    ///< a drop-down shows its arrow also while it is not being edited
    bool focus_rectangle = true;
};

/// One thing in a band of a layout. Positions are pixels at 96 to the inch, from the band's top left corner.
/// Written as a chain: `field("price").format_as("#.00").at(10, 2, 80)`.
struct Element {
    enum class Kind { text, field, computed, line, box, picture, button };
    static constexpr int line_height = 24;

    Kind kind = Kind::text;
    QString name; ///< of a field, also the name of its column
    Band band = Band::detail;
    QRect area;
    QString text;       ///< of a text or a button; the file name of a picture
    QString expression; ///< of a computed field; of a text, evaluated in place of `text`
    QString format;
    Qt::Alignment alignment; ///< by default numbers stand right and all else left
    int points = 10;
    bool is_bold = false;
    bool has_border = false;
    bool visible = true;
    QColor color = Qt::black;
    QColor background;
    int tab_order = 0; ///< 0 for a field that takes no input
    EditStyle edit;

    // Expressions that are evaluated for each row, and hold over the fixed values above.
    QString visible_expression;
    QString color_expression;
    QString background_expression;
    QString protect_expression;

    Element& at(int x, int y, int width, int height = line_height) { return set(area, QRect(x, y, width, height)); }
    Element& named(const QString& new_name) { return set(name, new_name); }
    Element& format_as(const QString& new_format) { return set(format, new_format); }
    Element& left() { return set(alignment, Qt::AlignLeft); }
    Element& centered() { return set(alignment, Qt::AlignHCenter); }
    Element& right() { return set(alignment, Qt::AlignRight); }
    Element& sized(int new_points) { return set(points, new_points); }
    Element& bold() { return set(is_bold, true); }
    Element& bordered() { return set(has_border, true); }
    Element& hidden() { return set(visible, false); }
    Element& colored(const QColor& new_color) { return set(color, new_color); }
    Element& on(const QColor& new_background) { return set(background, new_background); }
    Element& visible_if(const QString& condition) { return set(visible_expression, condition); }
    Element& colored_by(const QString& formula) { return set(color_expression, formula); }
    Element& protected_if(const QString& condition) { return set(protect_expression, condition); }

    Element& editable(int order) { return set(tab_order, order); }
    Element& limited_to(int characters) { return set(edit.limit, characters); }
    Element& masked(const QString& mask) { return set(edit.mask, mask); }
    Element& check_box(const Value& ticked, const Value& cleared);
    Element& radio_buttons(std::vector<Choice> choices);
    Element& drop_down(std::vector<Choice> choices);
    Element& drop_down(const QString& layout, const QString& text_column, const QString& value_column);
    /// Opens the drop-down list wider than its cell, so that long texts can be read.
    Element& list_widened_to(int percent) { return set(edit.list_width, percent); }
    Element& with_arrow() { return set(edit.shows_arrow, true); }
    /// Shows `column` of the row where the stored value is not among the choices, say a code whose row is gone.
    Element& unlisted_from(const QString& column) { return set(edit.unlisted_column, column); }

private:
    template<class Member, class Given>
    Element& set(Member& member, const Given& value)
    {
        member = value;
        return *this;
    }
};

Element text_element(const QString& name, const QString& text = {});
/// A text whose content is an expression.
Element computed_text(const QString& name, const QString& expression);
Element field(const QString& column);
Element computed(const QString& name, const QString& expression);
/// A horizontal rule.
Element rule(int x, int y, int width);
/// A line along the bottom of the current row.
Element current_row_rule(int width);
Element box_element(const QString& name);
Element picture_element(const QString& name, const QString& file);
Element button_element(const QString& name, const QString& caption);
