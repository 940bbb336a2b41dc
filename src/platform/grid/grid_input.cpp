// The grid's current cell, its editor, and what keys and the mouse do.
#include "platform/grid/grid.h"

#include "platform/grid/cell_editor.h"
#include "platform/grid/grid_view.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QToolTip>

namespace {

/// What the space bar turns a check box or radio buttons to.
const Choice& choice_after(const EditStyle& edit, const Value& value)
{
    // Goes round the list: after the last choice, and for a value that is not listed, comes the
    // first. The list must not be empty, or at(0) throws.
    const auto current = std::ranges::find(edit.choices, value, &Choice::value);
    return current == edit.choices.end() || current + 1 == edit.choices.end() ? edit.choices.at(0) : *(current + 1);
}

// These two kinds have no editor of their own. The space bar and the mouse change them through
// choose().
bool is_ticked_or_dotted(const Element* field)
{
    return field &&
           (field->edit.kind == EditStyle::Kind::check_box || field->edit.kind == EditStyle::Kind::radio_buttons);
}

} // namespace

// The one test of whether a cell can be entered; keys, the mouse and the editor all go by it. The
// answer holds for one row only, since the protecting expression may differ from row to row, and
// an element for which primitive_of() gives nothing takes no input either.
bool Grid::takes_input(int row, const Element& element) const
{
    const Layout& layout = definition();
    if (element.kind != Element::Kind::field || element.tab_order <= 0 || layout.read_only || layout.print.preview)
        return false;
    const bool is_protected =
        !element.protect_expression.isEmpty() && !evaluate(element.protect_expression, row).number().is_zero();
    return has_row(row) && !is_protected && primitive_of(*this, element, row).has_value();
}

std::vector<const Element*> Grid::input_fields(int row) const
{
    std::vector<const Element*> fields;
    for (const Element& element : definition().elements) {
        if (takes_input(row, element))
            fields.push_back(&element);
    }
    // Stable, so that fields with the same tab order keep their order in the layout.
    std::ranges::stable_sort(fields, {}, &Element::tab_order);
    return fields;
}

// Worked out afresh at each call, because the remembered column may have become protected or may
// take no input in the present row. The pointer is into the layout and should not be kept across a
// handler that can replace it.
const Element* Grid::current_field() const
{
    const Element* field = definition().find(m_current_column);
    return field && takes_input(current_row(), *field) ? field : nullptr;
}

bool Grid::set_current_column(const QString& column)
{
    const Element* field = definition().find(column);
    return field && takes_input(current_row(), *field) && enter_cell(current_row(), field->name);
}

// The column is taken by value, since accepting the text runs handlers that may replace the layout
// from which the caller's name came.
bool Grid::enter_cell(int row, QString column)
{
    // Leaving a cell first stores what was typed in it; a refusal stops the move before anything
    // has changed. Entering the cell that is already current keeps its text unaccepted.
    if ((row != current_row() || column != m_current_column) && !accept_text())
        return false;
    // Set before the row, so that settling the cell in the new row finds the wanted column and
    // does not fall back on the first field.
    m_current_column = std::move(column);
    set_current_row(row);
    if (const Element* field = current_field())
        view().bring_into_view(current_row(), field);
    return true;
}

// Keeps the current column if it takes input in the current row, and otherwise takes the first
// field by tab order, or none. The cell is announced only when it differs from the last one
// announced.
void Grid::settle_current_cell()
{
    if (!current_field()) {
        const std::vector<const Element*> fields = input_fields(current_row());
        m_current_column = fields.empty() ? QString() : fields.front()->name;
    }
    place_editor();
    const bool is_same = m_focused_cell.row == current_row() && m_focused_cell.column == m_current_column;
    // Recorded before the event, so that a handler which leads back here does not have the same
    // cell announced twice.
    m_focused_cell = {current_row(), m_current_column};
    if (!is_same && !m_current_column.isEmpty())
        itemfocuschanged(m_focused_cell);
}

// Can be called after any change: it puts the editor over the current cell, or stops it where
// there is none to edit.
void Grid::place_editor()
{
    // Neither case loses the call, as store() and refresh() both place the editor once they are
    // done.
    if (m_is_accepting || m_look_changed)
        return;
    const Element* field = current_field();
    if (!field || is_ticked_or_dotted(field)) {
        m_edited_record = nullptr;
        m_editor->stop();
    } else {
        const Value stored = value(current_row(), field->name);
        // Starts over only for another record, another column or another stored value. Doing so on
        // each call would throw away the text being typed whenever the grid is repainted. The
        // record is compared and not the row number, so a row that merely moves keeps its text.
        if (m_edited_record != record_at(current_row()) || m_edited_column != field->name ||
            m_editor->value() != stored)
            start_editing(*field, stored);
        const auto [text, background] = colors_on_screen(*this, *m_view, current_row(), *field);
        m_editor->take_colors(text, background);
        // The cell's area is relative to the view's widget, but the editor lies on the row
        // surface. With that surface at (0, 30), a cell at (10, 50) is placed at (10, 20).
        const QPoint surface = m_view->row_surface().mapTo(&m_view->widget(), QPoint());
        m_editor->show_at(m_view->area_of(current_row(), *field).translated(-surface), window()->focusWidget() == this);
    }
    // The editor may just have gained or lost its line, on which the input method depends.
    allow_input_method(m_allows_input_method);
}

void Grid::start_editing(const Element& field, const Value& stored)
{
    m_edited_record = record_at(current_row());
    m_edited_column = field.name;
    // The divisor is a floating number so that 150 per cent gives 1.5; whole numbers would give 1.
    const double zoom = definition().zoom / 100.0;
    if (field.edit.kind == EditStyle::Kind::drop_down)
        m_editor->edit_choice(field.edit, choices(field), stored, display_text(field, stored, current_row()), zoom);
    else
        m_editor->edit_text(field, definition().columns[column_index(field.name)].type, stored, zoom);
}

// True means that nothing stands in the way of leaving the cell. That includes a call from a
// handler while a text is being stored, which would otherwise start storing it again.
bool Grid::accept_text()
{
    if (m_is_accepting || !m_editor->has_typed_text())
        return true;
    return store({current_row(), m_edited_column, edit_text()}, m_editor->typed_value());
}

void Grid::choose(const Choice& choice)
{
    // Picking the value that is already there raises no event and stores nothing.
    if (choice.value == value(current_row(), m_current_column))
        return;
    store({current_row(), m_current_column, choice.value.text()}, choice.value);
    m_edited_record = nullptr; // a refused choice must not stay in the list
    place_editor();
}

// Takes a new value through the handlers to its row. An empty `typed` stands for a text that gave
// no value: it counts as refused without asking itemchanged. The result is false only when the
// cell has to be kept.
bool Grid::store(const Cell& cell, const std::optional<Value>& typed)
{
    enum Answer { stored = 0, refused = 1, dropped = 2, dropped_after_error = 3 };
    int answer = refused;
    {
        // While this is set, accept_text() and place_editor() do nothing, so handlers and the
        // message box cannot disturb the editor. It must end with this block, before
        // place_editor() is called below.
        const QScopedValueRollback accepting(m_is_accepting, true);
        const Record* edited = record_at(cell.row);
        if (typed)
            answer = itemchanged(cell);
        if (answer == stored) {
            // The handler may have moved the row or taken it away.
            int row = record_at(cell.row) == edited ? cell.row : row_count();
            // Finds the record by its address. If row 3 was edited and the handler put a new row
            // above it, record_at(3) is another record, and the search from the last row upwards
            // stops at 4.
            while (row > 0 && record_at(row) != edited)
                --row;
            set_value(row, cell.column, *typed);
            // The value is read back from the row, so the editor is given what was really stored.
            m_editor->mark_accepted(value(row, cell.column));
        } else if (answer == refused) {
            const int reaction = itemerror(cell);
            if (reaction == 0)
                tell("提示", "输入的数据\"" + cell.text + "\"无效!", MessageBox::Icon::warning);
            // Only the answer 3 lets go of the cell; with any other one the refusal stands.
            answer = reaction == dropped_after_error ? dropped : refused;
        }
    }
    // With the record forgotten, place_editor() starts again from the stored value and the typed
    // text is gone.
    if (answer == dropped)
        m_edited_record = nullptr;
    place_editor();
    return answer != refused;
}

QString Grid::edit_text() const
{
    // Called for its effect: a pending change of the look is caught up with first, as it may start
    // or stop the editor.
    view();
    return m_editor->line() ? m_editor->line()->text() : QString();
}

int Grid::caret() const
{
    view();
    return m_editor->line() ? m_editor->line()->cursorPosition() + 1 : -1;
}

void Grid::select_text(int start, int length)
{
    // Start 1 becomes position 0. A start before the text or past its end is moved to the nearer
    // end.
    if (QLineEdit* line = m_editor->line())
        line->setSelection(std::clamp<int>(start - 1, 0, static_cast<int>(line->text().size())), length);
}

void Grid::allow_input_method(bool allowed)
{
    // The wish is remembered even when no line is being edited, so that place_editor() can apply
    // it to the next one.
    m_allows_input_method = allowed;
    if (const bool wanted = allowed && m_editor->line(); wanted != testAttribute(Qt::WA_InputMethodEnabled))
        setAttribute(Qt::WA_InputMethodEnabled, wanted);
}

// The grid answers for the line of its editor, so that an input method sees the text and caret
// there. Whether input is enabled remains the grid's own answer, and the caret's rectangle is
// moved into the grid's coordinates. The editor can be null while the grid is being destroyed.
QVariant Grid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QLineEdit* line = m_editor ? m_editor->line() : nullptr;
    if (!line || query == Qt::ImEnabled)
        return ControlOf::inputMethodQuery(query);
    const QVariant answer = line->inputMethodQuery(query);
    return query == Qt::ImCursorRectangle ? answer.toRect().translated(line->mapTo(this, QPoint())) : answer;
}

void Grid::tab(bool forward)
{
    if (!accept_text())
        return;
    // Looks through the current row and then the rows beyond it, passing over those without input
    // fields. With fields a, b and c and the cell at a in row 2, Tab goes to b and Shift+Tab to c
    // in row 1.
    for (int row = current_row(); has_row(row) && !m_current_column.isEmpty(); row += forward ? 1 : -1) {
        std::vector<const Element*> fields = input_fields(row);
        if (!forward)
            std::ranges::reverse(fields);
        auto next = fields.begin();
        // Only in the current row does the search begin after the current field; in another row it
        // begins at the first one, which is the last when going back, as the list is reversed.
        if (const auto from = std::ranges::find(fields, current_field()); row == current_row() && from != fields.end())
            next = from + 1;
        if (next != fields.end()) {
            enter_cell(row, (*next)->name);
            return;
        }
    }
    focusNextPrevChild(forward);
    if (window()->focusWidget() == this) // the grid is the only stop, and the round begins again in it
        enter_by_tab(forward);
}

void Grid::enter_by_tab(bool forward)
{
    const std::vector<const Element*> fields = input_fields(current_row());
    if (!fields.empty())
        enter_cell(current_row(), (forward ? fields.front() : fields.back())->name);
}

bool Grid::event(QEvent* event)
{
    // Events also come while the constructor has no view yet and after the destructor has let go
    // of the parts.
    if (!m_editor || !m_view)
        return ControlOf::event(event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Handled here and not by the base class, because QWidget::event() would take Tab as a
        // move of the focus before keyPressEvent() saw it.
        dispatch([&] { keyPressEvent(static_cast<QKeyEvent*>(event)); });
        return event->isAccepted();
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        return m_editor->offer(*event);
    case QEvent::FocusIn:
        // Focus that comes by a click or from code keeps the current cell.
        if (const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            enter_by_tab(reason == Qt::TabFocusReason);
        [[fallthrough]];
    case QEvent::FocusOut:
        view().repaint_all();
        place_editor();
        break;
    default:
        break;
    }
    return ControlOf::event(event);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    view();
    const Key key(*event);
    // Alt with a key belongs to the buttons. Alt+Down is let through, and as move_by_key()
    // declines any Alt, it ends up with the editor.
    if (key.modifiers.testFlag(Qt::AltModifier) && key != Qt::Key_Down)
        return event->setAccepted(press_button_by_key(*event));
    if (move_by_key(key))
        return;
    const Element* field = current_field();
    if (key == Qt::Key_Space && is_ticked_or_dotted(field))
        return choose(choice_after(field->edit, value(current_row(), field->name)));
    // Escape is left unaccepted, so that it passes on to the grid's parent.
    event->setAccepted(key != Qt::Key_Escape && m_editor->offer(*event));
}

bool Grid::move_by_key(const Key& key)
{
    if (key.modifiers.testAnyFlags(Qt::AltModifier | Qt::ControlModifier))
        return false;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        tab(key == Qt::Key_Tab && !key.modifiers.testFlag(Qt::ShiftModifier));
    else if (key == Qt::Key_Up || key == Qt::Key_Down)
        scroll_rows(key == Qt::Key_Up ? -1 : 1);
    else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        scroll_pages(key == Qt::Key_PageUp ? -1 : 1);
    else if (key != Qt::Key_Return)
        return false;
    else if (enterpressed() != 1 && accept_text())
        scroll_rows(1);
    return true;
}

bool Grid::press_button_by_key(const QKeyEvent& event)
{
    for (const Element& element : definition().elements) {
        // A button that primitive_of() gives nothing for in the current row does not react. A
        // caption "&Save" has the mnemonic Alt+S, which is compared with the whole key
        // combination.
        if (element.kind == Element::Kind::button && primitive_of(*this, element, current_row()) &&
            QKeySequence::mnemonic(element.text) == QKeySequence(event.keyCombination())) {
            buttonclicked({element.band == Band::detail ? current_row() : 0, &element});
            return true;
        }
    }
    return false;
}

bool Grid::eventFilter(QObject* receiver, QEvent* event)
{
    if (!m_editor || !m_view)
        return false;
    if (event->type() == QEvent::InputMethodQuery && m_editor->is_open_list(receiver)) {
        // An item view switches the input method on for its search, whatever its column wants; a choice is
        // picked, not typed.
        receiver->event(event);
        static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, false);
        return true;
    }
    const bool is_editor = m_editor->is_part(receiver);
    if (is_editor && event->type() == QEvent::Wheel) { // the wheel scrolls the rows, and never changes a value
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::ToolTip && m_view->widget().isAncestorOf(static_cast<QWidget*>(receiver)))
        return show_whole_text(*static_cast<QWidget*>(receiver), *static_cast<QHelpEvent*>(event));
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || !m_view->widget().isAncestorOf(static_cast<QWidget*>(receiver)))
        return false;
    // The receiver may be a surface or a part of the editor, so the point is converted to the
    // view's widget, in which hit_at() counts.
    Hit hit = view().hit_at(static_cast<QWidget*>(receiver)->mapTo(&view().widget(), mouse->position().toPoint()));
    hit.modifiers = mouse->modifiers();
    dispatch([&] { use_mouse(*mouse, hit, is_editor); });
    // Mouse events on the view end here, while those on the editor go on to it, so that a click
    // can still place the caret.
    return !is_editor;
}

// Answers true in both cases, so the event goes no further. A tip still showing is hidden where
// the text fits or there is none.
bool Grid::show_whole_text(QWidget& surface, const QHelpEvent& rest)
{
    const QPoint point = surface.mapTo(&view().widget(), rest.pos());
    const Hit hit = view().hit_at(point);
    std::optional<Primitive> shown = hit.element ? primitive_of(*this, *hit.element, hit.row) : std::nullopt;
    if (shown) {
        // Whether a text is cut short depends on the room on the screen, so the primitive first
        // gets the cell's area and the zoom.
        shown->area = view().area_of(hit.row, *hit.element);
        shown->zoom = definition().zoom / 100.0;
    }
    if (!shown || shown->area.isEmpty() || !is_cut_short(*shown)) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(rest.globalPos(), shown->text, &surface,
                       QRect(surface.mapFrom(&view().widget(), shown->area.topLeft()), shown->area.size()));
    return true;
}

void Grid::use_mouse(const QMouseEvent& event, const Hit& hit, bool on_editor)
{
    if (event.button() != Qt::LeftButton)
        return;
    const bool on_button = hit.element && hit.element->kind == Element::Kind::button;
    if (event.type() == QEvent::MouseButtonRelease) {
        // Exchanging clears the pressed button wherever the release happens. The click counts only
        // on the element that was pressed; on blank space both pointers are null, which is why
        // `on_button` is asked too.
        if (std::exchange(m_pressed_button, nullptr) == hit.element && on_button)
            buttonclicked(hit);
    } else if (event.type() == QEvent::MouseButtonDblClick) {
        // Qt sends the second press of a double click as this event, so press() runs only for the
        // first.
        doubleclicked(hit);
    } else if (on_editor) {
        clicked(hit);
    } else if (press(hit) && on_button) {
        m_pressed_button = hit.element;
    }
}

// Handles a press outside the editor: the focus, the clicked event, the move to the cell, and then
// what the field's kind does on a click. True lets use_mouse() arm a button, and so it is also the
// answer outside the rows, where buttons may stand in a header.
bool Grid::press(const Hit& hit)
{
    const QString name = hit.name(); // a handler may take the element away with its layout
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    if (clicked(hit) == 1)
        return false;
    if (!has_row(hit.row))
        return true;
    const Element* field = definition().find(name);
    if (!field || !takes_input(hit.row, *field))
        return set_current_row(hit.row);
    // Entering runs handlers, which may lead on to another cell or layout. The press goes on only
    // if the field is still the current one.
    if (!enter_cell(hit.row, name) || current_field() != field)
        return false;

    const EditStyle& edit = field->edit;
    if (edit.kind == EditStyle::Kind::check_box) {
        choose(choice_after(edit, value(hit.row, name)));
    } else if (edit.kind == EditStyle::Kind::radio_buttons) {
        const int width = std::max(1, view().area_of(hit.row, *field).width());
        // The cell is divided evenly among the choices: with three in a width of 90, x = 50 gives
        // 50 * 3 / 90 = 1, the second. The upper limit catches a point on the far edge, and the
        // width of at least 1 avoids a division by zero.
        choose(edit.choices.at(std::min(hit.position.x() * edit.choices.size() / width, edit.choices.size() - 1)));
    } else if (edit.kind == EditStyle::Kind::drop_down) {
        m_editor->show_list();
    }
    return true;
}
