#include "platform/ui/window.h"

#include "platform/ui/application.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/look.h"
#include "platform/ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

#include <algorithm>

bool Window::close()
{
    if (!is_open() || m_is_closing || application().is_busy())
        return !is_open();
    const QScopedValueRollback is_closing(m_is_closing, true);
    if (closequery() == 1 || !close_inner_windows())
        return false;
    closing();
    discard();
    return true;
}

bool Window::close_with(const Message& result)
{
    window_message() = result;
    return close();
}

void Window::discard()
{
    if (std::exchange(m_phase, Phase::closed) == Phase::closed)
        return;
    outer().hide();
    if (m_modal_loop)
        m_modal_loop->quit();
    if (m_sheet_border) {
        if (Window* next = top_sheet())
            next->bring_to_front();
    } else if (m_opener && m_opener->is_on_show() && m_kind != Kind::separate) {
        m_opener->activateWindow();
    }
    application().tidy_up_soon();
}

QWidget& Window::outer()
{
    return m_sheet_border ? *m_sheet_border : *this;
}

void Window::move_to(QPoint position)
{
    m_was_placed = true;
    outer().move(position);
}

void Window::center_on_screen()
{
    fit_controls(room());
    const QRect area = m_sheet_border ? m_sheet_border->parentWidget()->rect() : screen()->availableGeometry();
    const QSize free = (area.size() - (m_sheet_border ? outer().size() : frameGeometry().size())).expandedTo({0, 0});
    move_to(area.topLeft() + QPoint(free.width() / 2, free.height() / 2));
}

void Window::bring_to_front()
{
    if (auto* border = qobject_cast<QMdiSubWindow*>(m_sheet_border)) {
        if (border->isMinimized())
            border->showNormal();
        if (isEnabled())
            border->mdiArea()->setActiveSubWindow(border);
        return;
    }
    raise();
    activateWindow();
}

void Window::set_size(int width, int height)
{
    resize(size_of_units(width, height));
}

Qt::WindowFlags Window::decoration() const
{
    if (!m_has_border)
        return Qt::FramelessWindowHint;
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_has_close_box)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_kind == Kind::separate)
        flags |= Qt::WindowMinMaxButtonsHint;
    if (m_kind == Kind::sheet)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

namespace {

/// A layout keeps the sizes that it has measured until it is told that they are stale.
void tell_layouts_from(QWidget* control, const QWidget* outermost)
{
    for (QWidget* widget = control; widget && widget != outermost; widget = widget->parentWidget()) {
        if (widget->layout())
            widget->layout()->invalidate();
        widget->updateGeometry();
    }
}

} // namespace

void Window::prefer_width(std::initializer_list<QWidget*> sharing, int width, int narrowest)
{
    Preference preference{{}, width, narrowest};
    for (QWidget* control : sharing) {
        control->setMinimumWidth(width);
        preference.controls.emplace_back(control);
    }
    m_preferring.push_back(std::move(preference));
}

void Window::widen_preference(QWidget& control, int by)
{
    bool is_preferred = false;
    for (Preference& preference : m_preferring) {
        if (std::ranges::none_of(preference.controls, [&](const QPointer<QWidget>& each) { return each == &control; }))
            continue;
        is_preferred = true;
        preference.width += by;
        for (QWidget* each : preference.controls) {
            if (each) {
                each->setMinimumWidth(std::max(each->minimumWidth() + by, 0));
                tell_layouts_from(each, outer().parentWidget());
            }
        }
    }
    if (!is_preferred || m_phase != Phase::shown)
        return;
    if (m_wanted.isValid())
        m_wanted.rwidth() += by;
    await_frame();
    if (!outer().isMaximized())
        outer().resize(outer().size().expandedTo(m_wanted).boundedTo(room()));
    fit_controls(room());
    // What grew stays within its room.
    if (m_sheet_border) {
        const QRect placed = outer().geometry();
        const int past = placed.right() - outer().parentWidget()->rect().right();
        if (past > 0)
            outer().move(std::max(placed.x() - past, 0), placed.y());
    } else {
        fit_within_frame();
    }
}

void Window::stop_preferring(QWidget& control, int width)
{
    for (Preference& preference : m_preferring)
        std::erase(preference.controls, &control);
    std::erase_if(m_preferring, [](const Preference& preference) { return preference.controls.empty(); });
    control.setMinimumWidth(width);
    tell_layouts_from(&control, outer().parentWidget());
}

void Window::go_down_where_narrow(QLayout* panes)
{
    m_going_down.emplace_back(panes);
}

void Window::arrange_for(int width)
{
    // What the controls have given way so far counts as wanted: across, they would want it back.
    int given_way = 0;
    for (const Preference& preference : m_preferring) {
        if (const QWidget* leader = preference.leader())
            given_way += std::max(0, preference.width - leader->minimumWidth());
    }
    for (QLayout* panes : m_going_down) {
        auto* line = qobject_cast<QBoxLayout*>(panes);
        if (!line || !layout())
            continue;
        line->setDirection(QBoxLayout::LeftToRight);
        layout()->activate();
        if (outer().minimumSizeHint().width() + given_way > width) {
            line->setDirection(QBoxLayout::TopToBottom);
            layout()->activate();
        }
    }
}

void Window::await_frame()
{
    if (m_sheet_border || frameGeometry() != geometry() || std::exchange(m_awaits_its_frame, true))
        return;
    // The frame comes with a move or a resize of the window, but not always: it is looked for as well.
    auto* look = new QTimer(this);
    look->setInterval(50);
    QObject::connect(look, &QTimer::timeout, this, [this, look, looks = 0]() mutable {
        constexpr int most_looks = 100; // 5 seconds: a desk without a window manager frames no window
        take_frame_if_known();
        if (!m_awaits_its_frame || ++looks == most_looks) {
            m_awaits_its_frame = false;
            look->deleteLater();
        }
    });
    look->start();
}

void Window::take_frame_if_known()
{
    if (!m_awaits_its_frame || frameGeometry() == geometry())
        return;
    m_awaits_its_frame = false;
    // A window that has grown to its room since it was shown grew to the room less a frame that was not known.
    if (m_phase == Phase::shown && !isMaximized())
        fit_controls(room());
    fit_within_frame();
}

void Window::fit_within_frame()
{
    if (!m_sheet_border && is_open() && !isMaximized() && !screen()->availableGeometry().contains(frameGeometry()))
        center_on_screen();
}

QSize Window::room() const
{
    if (m_sheet_border)
        return m_sheet_border->parentWidget()->size();
    // Less the window manager's frame, once it is known.
    return screen()->availableGeometry().size() - (frameGeometry().size() - size());
}

void Window::fit_controls(QSize room)
{
    if (layout())
        layout()->activate();
    arrange_for(room.width());
    if (!m_wanted.isValid())
        m_wanted = outer().size().expandedTo(outer().minimumSizeHint());
    while (outer().minimumSizeHint().width() > room.width() &&
           give_way(outer().minimumSizeHint().width() - room.width())) {
        if (layout())
            layout()->activate();
    }
    outer().resize(outer().size().boundedTo(room).expandedTo(outer().minimumSizeHint()));
    m_is_fitted_down = outer().width() < m_wanted.width() || outer().height() < m_wanted.height();
}

bool Window::give_way(int shortfall)
{
    for (const Preference& preference : m_preferring) {
        const QWidget* leader = preference.leader();
        if (!leader)
            continue;
        const int narrowest = std::max(leader->minimumSizeHint().width(), preference.narrowest);
        const int width = std::max(leader->minimumWidth() - shortfall, narrowest);
        if (width >= leader->minimumWidth())
            continue;
        for (QWidget* control : preference.controls) {
            if (control && control->minimumWidth() > width) {
                control->setMinimumWidth(std::max(width, control->minimumSizeHint().width()));
                tell_layouts_from(control, outer().parentWidget());
            }
        }
        return true;
    }
    return false;
}

void Window::grow_into(QSize room)
{
    const bool has_gone_down = std::ranges::any_of(m_going_down, [](const QPointer<QLayout>& panes) {
        const auto* line = qobject_cast<const QBoxLayout*>(panes.data());
        return line && line->direction() == QBoxLayout::TopToBottom;
    });
    if (has_gone_down && !outer().isMinimized() && outer().width() < room.width()) {
        arrange_for(room.width());
        outer().resize(outer().size().expandedTo(outer().minimumSizeHint()).boundedTo(room));
    }
    const QSize now = outer().size();
    const bool may_grow = (now.width() < m_wanted.width() && now.width() < room.width()) ||
                          (now.height() < m_wanted.height() && now.height() < room.height());
    if (!m_is_fitted_down || !may_grow || outer().isMaximized() || outer().isMinimized())
        return;
    for (const Preference& preference : m_preferring) {
        for (QWidget* control : preference.controls) {
            if (control && control->minimumWidth() < preference.width) {
                control->setMinimumWidth(preference.width);
                tell_layouts_from(control, outer().parentWidget());
            }
        }
    }
    outer().resize(m_wanted.boundedTo(room));
    fit_controls(room);
    if (layout()) { // the sheet may have kept its width, and then its layout hears nothing of what gave way
        layout()->invalidate();
        layout()->activate();
    }
}

void Window::appear()
{
    fit_controls(room());
    if (!m_was_placed && !m_sheet_border)
        center_on_screen();
    else if (auto* frame = dynamic_cast<FrameWindow*>(window_of(m_sheet_border));
             frame && !m_was_placed && m_has_border)
        frame->place_sheet(*this);
    const QPointer<QWidget> wanted = focusWidget();
    if (m_opens_maximized)
        outer().setWindowState(Qt::WindowMaximized);
    if (!m_sheet_border && m_takes_focus)
        application().wait_until_shown_windows_drawn();
    outer().show();
    show();
    // The window manager's frame is known once the window shows, or soon after: a window that its frame pushes past
    // the screen fits again.
    await_frame();
    fit_within_frame();
    if (m_takes_focus)
        bring_to_front();

    // Showing moves the focus about; controls hear of it only from here on.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    m_phase = Phase::shown;
    // The style marks the focused control only once keys have moved the focus; a cashier who works with the
    // keyboard must see from the start where the next key goes.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    if (wanted && wanted != this)
        wanted->setFocus();
    else if (isEnabled() && !focusNextPrevChild(true))
        setFocus();
}

void Window::wait_until_closed()
{
    Application::end_wait_pointer();
    QEventLoop loop;
    const QScopedValueRollback waiting(m_modal_loop, &loop);
    if (is_open())
        dispatch([&] { loop.exec(QEventLoop::DialogExec); });
}

bool Window::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        event->ignore();
        if (m_has_close_box || !m_sheet_border)
            dispatch([this] { close(); });
        return true;
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Resize && is_open())
        resized(size());
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        take_frame_if_known();
    return handled;
}

void Window::on_escape(std::function<void()> action)
{
    key += [action = std::move(action)](Key pressed) {
        if (pressed == Qt::Key_Escape)
            action();
    };
}

std::vector<QWidget*> Window::tab_stops() const
{
    if (!m_tab_order.empty())
        return m_tab_order;
    std::vector<QWidget*> stops;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy())
            stops.push_back(next);
    }
    return stops;
}

bool Window::focusNextPrevChild(bool forward)
{
    std::vector<QWidget*> stops = tab_stops();
    if (!forward)
        std::ranges::reverse(stops);
    const QWidget* focused = focusWidget();
    auto from = std::ranges::find(stops, focused);
    if (from == stops.end())
        from = std::ranges::find_if(stops, [&](const QWidget* stop) { return stop->isAncestorOf(focused); });
    if (from != stops.end())
        std::ranges::rotate(stops, from + 1);
    const auto next = std::ranges::find_if(stops, [&](const QWidget* stop) {
        return stop->isVisibleTo(this) && stop->isEnabled() && stop->focusPolicy() != Qt::ClickFocus;
    });
    if (next == stops.end())
        return false;
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    (*next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool Window::focus_next_owner_of(const QKeySequence& key)
{
    // What the key brings the focus to: a button of the letter, or the buddy of a label of it.
    const QList<QWidget*> controls = findChildren<QWidget*>();
    std::vector<QWidget*> owners;
    for (QWidget* control : controls) {
        QWidget* target = nullptr;
        if (const auto* button = qobject_cast<QAbstractButton*>(control); button && button->shortcut() == key)
            target = control;
        else if (const auto* label = qobject_cast<QLabel*>(control);
                 label && QKeySequence::mnemonic(label->text()) == key)
            target = label->buddy();
        if (target && window_of(target) == this && target->isVisible() && target->isEnabled() &&
            (target->focusPolicy() & Qt::TabFocus) && std::ranges::find(owners, target) == owners.end())
            owners.push_back(target);
    }
    if (owners.size() < 2)
        return false;

    // Each counts from its place in the tab order; one that Tab does not visit, after all that it visits.
    const std::vector<QWidget*> stops = tab_stops();
    const auto nowhere = std::ssize(stops);
    const auto place_of = [&stops](const QWidget* widget) {
        return std::ranges::find_if(
                   stops, [widget](const QWidget* stop) { return stop == widget || stop->isAncestorOf(widget); }) -
               stops.begin();
    };
    std::ranges::stable_sort(owners, {}, place_of);

    // The turn goes on after the focused control. From one that Tab does not visit, it goes on with the next one
    // in the focus chain that Tab visits.
    const QWidget* focused = focusWidget();
    auto next = std::ranges::find(owners, focused);
    if (next != owners.end()) {
        ++next;
    } else if (focused) {
        const QWidget* from = focused;
        auto first_place = place_of(from) + 1;
        for (qsizetype step = 0; first_place > nowhere && step < controls.size(); ++step) {
            from = from->nextInFocusChain();
            if (place_of(from) < nowhere)
                first_place = place_of(from);
        }
        next = std::ranges::find_if(owners, [&](const QWidget* owner) { return place_of(owner) >= first_place; });
    }
    if (next == owners.end())
        next = owners.begin();
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    (*next)->setFocus(Qt::ShortcutFocusReason);
    return true;
}

Window* window_of(QWidget* widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* window = dynamic_cast<Window*>(widget))
            return window;
    }
    return nullptr;
}
