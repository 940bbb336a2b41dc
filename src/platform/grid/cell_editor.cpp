/*
 * Lays a line edit or a combo box over the cell being edited and keeps the value that the edit
 * started on. edit_text() and edit_choice() fill their widget and make it the active one through
 * start(); show_at() then places and shows it, and offer() passes events to it. Since the widgets
 * refuse the focus, the caret is switched by hand. stop() hides the active widget and drops the
 * mark for typed text.
 */
#include "platform/grid/cell_editor.h"

#include "platform/report/bands.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyleOptionComboBox>

CellEditor::CellEditor(QWidget& grid) : m_line(&grid), m_list(&grid)
{
    for (QWidget* editor : std::initializer_list<QWidget*>{&m_line, &m_list}) {
        editor->hide();
        editor->setFocusPolicy(Qt::NoFocus);
        editor->setFocusProxy(&grid);
        editor->installEventFilter(&grid);
    }
    m_list.setMaxVisibleItems(15);
    // The list that drops down is a widget of its own, so the filter on the combo box would not
    // see its events.
    m_list.view()->installEventFilter(&grid);
    // Qt sends textEdited for the operator's changes but not for setText(), so filling the editor
    // does not count as typing. Both callbacks must be set by then, as calling an empty
    // std::function throws.
    QObject::connect(&m_line, &QLineEdit::textEdited, &m_line, [this] {
        m_has_typed_text = true;
        edited();
    });
    QObject::connect(&m_list, &QComboBox::activated, &m_list, [this](int index) {
        const Choice choice = m_choices.at(static_cast<std::size_t>(index)); // the handler may start another edit
        chosen(choice);
    });
}

void CellEditor::start(QWidget& editor, const Value& value)
{
    // Hides the other editor when the kind changes; restarting the same one leaves it on the
    // screen.
    if (m_active != &editor)
        stop();
    m_active = &editor;
    mark_accepted(value);
}

void CellEditor::edit_text(const Element& field, const ColumnType& type, const Value& value, double zoom)
{
    m_type = type;
    m_mask = Mask(field.edit.mask);
    m_mask.apply_to(m_line);
    // Set before the text, which a line edit cuts to its greatest length. A limit of 0 means 32767
    // characters.
    if (!m_mask.is_time())
        m_line.setMaxLength(field.edit.limit > 0 ? field.edit.limit : std::numeric_limits<std::int16_t>::max());
    m_line.setFont(font_of(field, zoom));
    m_line.setAlignment(alignment_of(field, type.kind) | Qt::AlignVCenter);
    m_line.setText(m_mask.text_of(value));
    m_line.selectAll();
    start(m_line, value);
}

void CellEditor::edit_choice(const EditStyle& edit, std::vector<Choice> choices, const Value& value,
                             const QString& shown, double zoom)
{
    m_list_width = edit.list_width;
    m_choices = std::move(choices);
    m_list.clear();
    m_list.setPlaceholderText(shown + ' '); // what stands there while no choice matches
    for (const Choice& choice : m_choices)
        m_list.addItem(choice.text);
    // Needed even without a match, because a combo box selects the first item added to it; -1
    // brings up the placeholder. Of equal values the first is chosen.
    const auto current = std::ranges::find(m_choices, value, &Choice::value);
    m_list.setCurrentIndex(current == m_choices.end() ? -1 : static_cast<int>(current - m_choices.begin()));
    m_list.setFont(font_of({}, zoom));
    start(m_list, value);
}

void CellEditor::stop()
{
    // Must come before the pointer is cleared, since show_at() works on the active editor. The
    // empty area hides it.
    if (m_active)
        show_at({}, false);
    m_active = nullptr;
    m_has_typed_text = false;
}

// Qt hides a widget whose parent changes, so show_at() has to follow before an editor is seen
// again.
void CellEditor::move_into(QWidget& surface)
{
    m_line.setParent(&surface);
    m_list.setParent(&surface);
}

QRect CellEditor::list_place(const QRect& area) const
{
    // A cell as wide as its text leaves the arrow no room: the field widens over its neighbour while it is edited,
    // and moves in from the edge of the surface where it would pass it.
    const QString text = m_list.currentIndex() < 0 ? m_list.placeholderText() : m_list.currentText();
    QStyleOptionComboBox option;
    option.initFrom(&m_list);
    option.currentText = text;
    const QSize text_size(QFontMetrics(m_list.font()).horizontalAdvance(text), area.height());
    const int width = m_list.style()->sizeFromContents(QStyle::CT_ComboBox, &option, text_size, &m_list).width();
    QRect place = area;
    place.setWidth(std::max(area.width(), width));
    // A cell from 80 to 129 that needs 90 pixels would end at 169; on a surface 150 wide it moves
    // to 60 to 149. A cell that itself passes the edge keeps its own right end.
    if (const QWidget* surface = m_list.parentWidget(); surface && place.right() >= surface->width())
        place.moveRight(std::max(area.right(), surface->width() - 1));
    return place;
}

// Needs an active editor. Without the focus it stays visible only while it holds typed text.
void CellEditor::show_at(const QRect& area, bool has_focus)
{
    m_active->setGeometry(m_active == &m_list && !area.isEmpty() ? list_place(area) : area);
    if (m_active == &m_list)
        m_list.view()->setMinimumWidth(area.width() * m_list_width / 100);
    m_active->setVisible(!area.isEmpty() && (has_focus || m_has_typed_text));
    // Sends a focus event only when the state changes, as repeated calls merely move the editor.
    if (line() && std::exchange(m_shows_caret, has_focus) != has_focus) {
        // For this reason the line edit keeps its selection.
        QFocusEvent event(has_focus ? QEvent::FocusIn : QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        m_line.event(&event);
    }
}

void CellEditor::take_colors(const QColor& text, const QColor& background)
{
    // The colors are taken as a pair or not at all, so that text does not meet a background chosen
    // for another color.
    if (!text.isValid() || !background.isValid())
        return;
    QPalette palette = m_line.palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, text);
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        palette.setColor(role, background);
    m_line.setPalette(palette);
    m_list.setPalette(palette);
}

void CellEditor::mark_accepted(const Value& value)
{
    m_value = value;
    m_has_typed_text = false;
}

bool CellEditor::offer(QEvent& event)
{
    if (!m_active)
        return false;
    // The cast reaches the public event() of QObject, and the call still ends in the widget's own.
    // Calling it directly passes by the event filters, so the grid does not get the same event
    // back.
    static_cast<QObject*>(m_active)->event(&event);
    return event.isAccepted();
}
