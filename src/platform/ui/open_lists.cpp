#include "platform/ui/open_lists.h"

#include "platform/ui/window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace {

bool is_tab(const QKeyEvent& event)
{
    return event.type() == QEvent::KeyPress && (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
           !event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

/// The drop-down whose list is open in front, if any.
QComboBox* drop_down_with_open_list()
{
    QWidget* popup = QApplication::activePopupWidget();
    auto* drop_down = popup ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
    return drop_down && drop_down->view()->window() == popup ? drop_down : nullptr;
}

/// The lists below entries that exist, so that a key can find the one of its entry.
std::vector<ListBelow*>& lists_below()
{
    static std::vector<ListBelow*> lists;
    return lists;
}

} // namespace

bool tab_out_of_open_list(const QKeyEvent& event)
{
    if (!is_tab(event))
        return false;
    QComboBox* drop_down = drop_down_with_open_list();
    if (!drop_down)
        return false;
    const QPointer<QComboBox> guard(drop_down);
    const QModelIndex highlighted = drop_down->view()->currentIndex();
    drop_down->hidePopup(); // the focus is back where it was before the list opened
    if (highlighted.isValid() && highlighted.flags().testFlag(Qt::ItemIsEnabled)) {
        const int index = highlighted.row();
        drop_down->setCurrentIndex(index);
        Q_EMIT drop_down->activated(index); // as Return would; a handler may take the drop-down away
        if (guard)
            Q_EMIT guard->textActivated(guard->itemText(index));
    }
    if (QWidget* focused = QApplication::focusWidget()) {
        QKeyEvent tab(event.type(), event.key(), event.modifiers(), event.text());
        QApplication::sendEvent(focused, &tab);
    }
    return true;
}

ListBelow::ListBelow(QLineEdit& entry, QWidget& list, std::function<int()> row_count)
    : QObject(&entry), m_entry(entry), m_list(&list), m_row_count(std::move(row_count))
{
    lists_below().push_back(this);
    list.installEventFilter(this);
    connect(&entry, &QLineEdit::textEdited, this, [this] { m_has_dropped = true; }); // the list may show after it
    // Another of the program's windows, or another program, takes the focus: the list does not stay drawn there.
    // A message box only borrows the focus, and the list is still there when the box has been answered. Nor does
    // the list close while its window keeps the keys without a focused control, as when it is being shown.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        QWidget* window = window_of(&m_entry);
        const bool leaves = window && old && window->isAncestorOf(old) && !(now && window->isAncestorOf(now));
        if (!is_shown() || !leaves)
            return;
        if (now ? window_of(now) != nullptr : QApplication::activeWindow() != window->window())
            m_list->hide();
    });
}

ListBelow::~ListBelow()
{
    std::erase(lists_below(), this);
}

bool ListBelow::take_key(QWidget& receiver, const QKeyEvent& event)
{
    const auto& lists = lists_below();
    const auto owned = std::ranges::find(lists, &receiver, [](const ListBelow* list) { return &list->m_entry; });
    return owned != lists.end() && (*owned)->take(event);
}

bool ListBelow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list)
        return false;
    // The window has just shown the list (this comes last in showing it), or its rows have changed.
    const bool may_be_empty = event->type() == QEvent::ShowToParent || event->type() == rows_changed_event();
    if (may_be_empty && !m_list->isHidden() && m_row_count() == 0)
        m_list->hide();
    else if (event->type() == QEvent::Hide)
        m_has_dropped = false;
    return false;
}

bool ListBelow::is_shown() const
{
    return m_list && m_list->isVisible();
}

bool ListBelow::take(const QKeyEvent& event)
{
    if (!is_shown() || event.type() != QEvent::KeyPress)
        return false;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        m_has_dropped = true; // and the entry moves in the list
        return false;
    default:
        break;
    }
    if (!m_has_dropped)
        return false;
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) {
        m_list->hide();
        return true;
    }
    if (!is_tab(event))
        return false;
    const QPointer<ListBelow> guard(this);
    const bool goes_on = tabbed();
    if (guard && m_list)
        m_list->hide();
    return !goes_on;
}
