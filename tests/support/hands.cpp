/*
 * Plays the operator's part with synthetic key, mouse and input method events, and lets the event
 * loop settle around each of them. Keys go to the window that has the focus at that moment, clicks
 * to the top-level window at a mapped position, so Qt's own routing picks the control. Since the
 * focus decides where keys land, let_events_run() also activates another window when the focused
 * one is gone. Failures leave through give_up() as exceptions.
 */
#include "support/hands.h"

#include "platform/ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <ranges>

namespace {

void process_events()
{
    // Posted work may post more.
    for (int round = 0; round < 6; ++round)
        QApplication::processEvents();
}

// A modal window comes first, as the others take no input meanwhile. Otherwise it is the last one
// in open_windows() that is on show and not a popup, or null if there is none.
QWidget* window_to_activate()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const std::vector<Window*> windows = open_windows();
    for (Window* window : windows | std::views::reverse) {
        if (window->is_on_show() && window->kind() != Window::Kind::popup)
            return window->window();
    }
    return nullptr;
}

// A window whose transient parent is the modal one, such as a list opened from a dialog, is not
// blocked. The widget's window must have a native handle when another window is modal; activate()
// sees to that by testing isVisible() first.
bool is_blocked(const QWidget& widget)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != widget.window() &&
           modal->windowHandle() != widget.window()->windowHandle()->transientParent();
}

bool is_a_button_down()
{
    return std::ranges::any_of(QApplication::allWidgets(), [](QWidget* widget) {
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        return button && button->isDown() && button->isVisible();
    });
}

void strike(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (!QApplication::focusWindow())
        give_up("no window has the focus");
    // The focus window is looked up again for the release, because the press may have closed the
    // first window or moved the focus. If no window has the focus by then, the release is dropped.
    for (const bool goes_down : {true, false}) {
        if (QWindow* window = QApplication::focusWindow())
            QTest::simulateEvent(window, goes_down, key, modifiers, text, false);
    }
    // An access key holds its button down for a moment before it clicks.
    if (modifiers.testFlag(Qt::AltModifier))
        static_cast<void>(QTest::qWaitFor([] { return !is_a_button_down(); }));
    let_events_run();
}

void commit_from_input_method(const QString& text)
{
    QObject* focused = QApplication::focusObject();
    if (!focused)
        give_up("no control has the focus");
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(focused, &event);
    let_events_run();
}

} // namespace

void let_events_run()
{
    process_events();
    // Without a visible focus window, later keys would have nowhere to go.
    const QWindow* focused = QApplication::focusWindow();
    if (focused && focused->isVisible())
        return;
    if (QWidget* next = window_to_activate()) {
        next->activateWindow();
        process_events();
    }
}

void activate(QWidget& widget)
{
    let_events_run();
    if (widget.isVisible() && !is_blocked(widget) && QApplication::activeWindow() != widget.window()) {
        widget.activateWindow();
        let_events_run();
    }
}

void click_at(QWidget& widget, QPoint point, Clicks clicks, Qt::KeyboardModifiers modifiers)
{
    QWidget* top = widget.window();
    const QPoint position = widget.mapTo(top, point);
    // childAt() gives null where no child lies, and then the window itself counts as hit. A hit on
    // `widget` or on anything inside it passes; a hit on a sibling that lies over it does not.
    const QWidget* hit = top->childAt(position);
    if (!widget.isVisible() || !widget.isAncestorOf(hit ? hit : top))
        give_up(QString("%1 is hidden, or covered by %2")
                    .arg(widget.objectName(),
                         hit ? hit->metaObject()->className() + (' ' + hit->objectName()) : "the edge"));

    // A click never makes a double click with one whose handler is still running.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    if (clicks == Clicks::one)
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, modifiers, position);
    else
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, modifiers, position);
    let_events_run();
}

void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    let_events_run();
    // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with Shift.
    if (key == Qt::Key_Tab && modifiers.testFlag(Qt::ShiftModifier))
        key = Qt::Key_Backtab;
    // X gives a letter typed with Alt its text, as one typed alone; with Ctrl it gives a control character.
    const bool is_character = key <= Qt::Key_AsciiTilde && !modifiers.testFlag(Qt::ControlModifier);
    // Key_A has the code of 'A', so the text is "A" with Shift and "a" without. Key_Return lies
    // far above Key_AsciiTilde and gets no text.
    const QString character(QChar(static_cast<char16_t>(key)));
    strike(key, modifiers, !is_character ? "" : modifiers & Qt::ShiftModifier ? character : character.toLower());
}

void type_text(const QString& text)
{
    let_events_run();
    // Going by code points keeps a character outside the basic plane in one piece, where QChars
    // would split it into two surrogates.
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (code == '\t' || code == '\n')
            strike(code == '\t' ? Qt::Key_Tab : Qt::Key_Return, {}, {});
        else if (code <= '~')
            strike(static_cast<Qt::Key>(QChar::toUpper(code)), {}, character);
        else
            commit_from_input_method(character);
    }
}

void give_up(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

void when_dialog_shows(std::function<void(QDialog&)> steps, const QWidget* other_than)
{
    auto* watch = new QTimer;
    // A timer of 0 ms fires on each pass of the event loop, also inside the dialog's own exec(),
    // which is how the steps get to run there.
    watch->callOnTimeout([watch, other_than, steps = std::move(steps)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == other_than || !dialog->isVisible())
            return;
        // The timer stops before the steps, which may run events themselves and would otherwise
        // start the steps again. deleteLater() keeps the timer, and with it this running lambda,
        // alive until control is back in the present event loop.
        watch->stop();
        watch->deleteLater();
        steps(*dialog);
    });
    watch->start(0);
}
