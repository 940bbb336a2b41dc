/*
 * Builds the elements of a layout and sets how their cells are edited. The free functions return
 * an Element by value with its kind and the strings that kind needs, and leave the rest at the
 * defaults in the struct. The member functions set the edit kind together with its source of
 * choices, either a list or the rows of another layout, and return the same element, so that calls
 * can be chained.
 */
#include "platform/grid/element.h"

Element& Element::check_box(const Value& ticked, const Value& cleared)
{
    edit.kind = EditStyle::Kind::check_box;
    // The order matters: choice_after() goes from the first entry to the second and back, and
    // turns a value that is neither into the ticked one.
    return set(edit.choices, std::vector<Choice>{{{}, ticked}, {{}, cleared}});
}

Element& Element::radio_buttons(std::vector<Choice> choices)
{
    edit.kind = EditStyle::Kind::radio_buttons;
    edit.choices = std::move(choices);
    return *this;
}

Element& Element::drop_down(std::vector<Choice> choices)
{
    edit.kind = EditStyle::Kind::drop_down;
    edit.choices = std::move(choices);
    return *this;
}

Element& Element::drop_down(const QString& layout, const QString& text_column, const QString& value_column)
{
    edit.kind = EditStyle::Kind::drop_down;
    edit.list_layout = layout;
    edit.list_text = text_column;
    edit.list_value = value_column;
    return *this;
}

Element text_element(const QString& name, const QString& text)
{
    return {.kind = Element::Kind::text, .name = name, .text = text};
}

Element computed_text(const QString& name, const QString& expression)
{
    return {.kind = Element::Kind::text, .name = name, .expression = expression};
}

Element field(const QString& column)
{
    return {.kind = Element::Kind::field, .name = column};
}

Element computed(const QString& name, const QString& expression)
{
    return {.kind = Element::Kind::computed, .name = name, .expression = expression};
}

Element rule(int x, int y, int width)
{
    return {.kind = Element::Kind::line, .area = {x, y, width, 1}};
}

Element current_row_rule(int width)
{
    // The rule takes the last pixel row of a line: 24 - 1 gives y = 23, one pixel high.
    return rule(0, Element::line_height - 1, width).colored({0, 0, 255}).visible_if("getrow() = currentrow()");
}

Element box_element(const QString& name)
{
    return {.kind = Element::Kind::box, .name = name, .has_border = true};
}

Element picture_element(const QString& name, const QString& file)
{
    return {.kind = Element::Kind::picture, .name = name, .text = file};
}

Element button_element(const QString& name, const QString& caption)
{
    return {.kind = Element::Kind::button, .name = name, .text = caption};
}
