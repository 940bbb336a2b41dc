/*
 * Builds a sort order by dragging between two lists. Opening fills the left list and m_columns
 * from the grid's layout; the event filter on both lists turns a release of the left button into a
 * drop, which changes only the right list. The confirm button translates the headings in that list
 * back into column names through m_columns.
 */
#include "velmora/settings/w_sort.h"

#include "platform/ui/arrange.h"
#include "velmora/settings/w_filter.h"

#include <QMouseEvent>

w_sort::w_sort()
{
    set_size(1700, 1108);
    rb_1->setChecked(true);
    QLayout* lists = in_rows({{add<Label>("st_2", "数据源："), add<Label>("st_3", "排序列：")}, {lb_1, lb_2}});
    setLayout(across({grow(down({across({add<Label>("st_1", "⒈使用拖放方式"), gap(), rb_1, rb_2}), grow(lists)})),
                      down({cb_1, cb_2, gap()})}));
    lb_1->viewport()->installEventFilter(this);
    lb_2->viewport()->installEventFilter(this);

    open += [this] { list_headings(); };
    cb_1->clicked += [this] { close_with({sort_keys()}); };
}

void w_sort::list_headings()
{
    const Layout layout = layout_of_given_grid();
    for (const Column& column : layout.columns) {
        // A column without a heading element named after it cannot be offered, so it is passed
        // over.
        if (const Element* heading = layout.find(column.name + "_t")) {
            m_columns.push_back({heading->text, column.name});
            lb_1->add_sorted(heading->text);
        }
    }
}

// The list in which the button went down keeps getting the mouse events until it comes up.
bool w_sort::eventFilter(QObject* receiver, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    ListBox* list = receiver == lb_1->viewport() ? lb_1 : lb_2;
    // Swallowing the move keeps the list from shifting its selection during the drag, so drop
    // still finds the item that was pressed.
    if (event->type() == QEvent::MouseMove && mouse->buttons().testFlag(Qt::LeftButton)) {
        list->setCursor(Qt::DragMoveCursor);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        list->unsetCursor();
        drop(list, mouse->globalPosition().toPoint());
    }
    return false;
}

void w_sort::drop(ListBox* from, QPoint on_screen)
{
    const ListBox* other = from == lb_1 ? lb_2 : lb_1;
    // Nothing happens without a selected item or when the button comes up outside the other list,
    // as after a plain click.
    const QListWidgetItem* dragged = from->selectedItems().value(0);
    if (!dragged || !other->rect().contains(other->mapFromGlobal(on_screen)))
        return;
    // Deleting the item takes it out of its list; the left list never lost the heading. A heading
    // chosen before is only selected, with index 0 passed as 1, so none stands twice.
    if (from == lb_2)
        delete dragged;
    else if (const qsizetype chosen = lb_2->texts().indexOf(dragged->text()); chosen >= 0)
        lb_2->select(static_cast<int>(chosen) + 1);
    else
        lb_2->add_sorted(dragged->text());
}

QString w_sort::sort_keys() const
{
    // One direction holds for all keys: columns a and b with rb_1 checked give "a A, b A".
    QStringList keys;
    for (const QString& heading : lb_2->texts()) {
        for (const Choice& column : m_columns) {
            if (column.text == heading)
                keys << column.value.text() + (rb_1->isChecked() ? " A" : " D");
        }
    }
    return keys.isEmpty() ? "no_str" : keys.join(", ");
}
