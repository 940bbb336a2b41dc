/*
 * Draws a button whose edge follows one stored look. Pointer events and of_setchecked() both
 * change it through of_highlight(), which refuses to flatten a checked button and asks for the
 * repaint.
 */
#include "basic/controls/flat_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

FlatButton::FlatButton()
{
    // Without tracking, Qt reports moves only while a mouse button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    mouseenter += [this] { follow_pointer(true); };
    mouseleave += [this] { follow_pointer(false); };
    mousemove += [this](Mouse mouse) { follow_pointer(rect().contains(mouse.position)); };
    lbuttondown += [this] { of_highlight(Look::sunken); };
    lbuttonup += [this] { of_highlight(Look::flat); };
}

void FlatButton::of_setchecked(bool is_checked)
{
    // Set before the look changes: unchecking would otherwise be refused as flattening a checked
    // button.
    checked = is_checked;
    of_highlight(checked ? Look::sunken : Look::flat);
}

void FlatButton::of_highlight(Look look)
{
    if (look == Look::flat && checked)
        return;
    m_look = look;
    update();
}

void FlatButton::follow_pointer(bool is_inside)
{
    if (!is_inside)
        of_highlight(Look::flat);
    else if (isEnabled() && !checked)
        of_highlight(Look::raised);
}

bool FlatButton::event(QEvent* event)
{
    // Qt sends the release to the widget that was pressed, wherever the pointer is by then. Ending
    // it here keeps the owner's action from running.
    if (event->type() == QEvent::MouseButtonRelease &&
        !rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        of_highlight(Look::flat);
        return true;
    }
    return Composite::event(event);
}

void FlatButton::paintEvent(QPaintEvent* /*event*/)
{
    if (m_look == Look::flat)
        return;
    QPalette edges;
    edges.setColor(QPalette::Light, Qt::white);
    edges.setColor(QPalette::Dark, QColor(128, 128, 128));
    QPainter painter(this);
    qDrawShadePanel(&painter, rect().adjusted(1, 1, -1, -1), edges, m_look == Look::sunken);
}
