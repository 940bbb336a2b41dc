/*
 * Plays the user's part in dialogs: for its lifetime the script hooks itself into
 * dialog_answerer() and polls for modal windows with a timer. Boxes and paths are taken from the
 * front of their queues, so they must come in the scripted order, whereas a visit is found by its
 * window's name. What was not foreseen is reported as a test failure and still answered or closed,
 * so that the program can go on; what is left over fails in the destructor.
 */
#include "support/dialog_script.h"

#include "basic/globals.h"
#include "support/hands.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

std::string described(const QString& title, const QString& text)
{
    return QString("[%1] %2").arg(title, text).toStdString();
}

// An expected text that ends in "…" matches by its beginning: "Saved…" takes "Saved 3 lines". The
// title must be equal in full.
bool matches(const DialogScript::Box& expected, const MessageBox& box)
{
    const bool is_start = expected.text.endsWith("…") && box.text.startsWith(expected.text.chopped(1));
    return box.title == expected.title && (is_start || box.text == expected.text);
}

int escape_button(const MessageBox& box)
{
    using enum MessageBox::Buttons;
    return box.buttons == ok ? 1 : box.buttons == yes_no_cancel ? 3 : 2;
}

void pay_visit(const QPointer<Window>& window, const DialogScript::Visit& visit)
{
    try {
        activate(*window);
        visit.steps();
        let_events_run();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "in " << visit.window.toStdString() << ": " << error.what();
    }
    // The steps may have closed and deleted the window, which makes the QPointer null.
    if (window && window->is_open()) {
        ADD_FAILURE() << "the steps left " << visit.window.toStdString() << " open";
        window->discard();
    }
}

} // namespace

DialogScript::DialogScript()
{
    dialog_answerer() = {[this](const MessageBox& box) { return answer(box); },
                         [this](const PathQuestion& question) { return answer(question); }};
    m_watch.callOnTimeout([this] { watch_modal_windows(); });
    m_watch.start(2);
}

DialogScript::~DialogScript()
{
    // The hooks hold this object's address, so they are emptied first.
    dialog_answerer() = {};
    for (const Box& box : boxes)
        ADD_FAILURE() << "this box never came: " << described(box.title, box.text);
    for (const Visit& visit : visits)
        ADD_FAILURE() << visit.window.toStdString() << " never opened";
    EXPECT_TRUE(paths.empty()) << "a file dialog never came";
}

int DialogScript::answer(const MessageBox& box)
{
    EXPECT_FALSE(sqlca().in_transaction()) << "a box holds up a transaction: " << described(box.title, box.text);
    if (boxes.empty()) {
        ADD_FAILURE() << "unexpected box: " << described(box.title, box.text);
        return escape_button(box);
    }
    const Box expected = boxes.front();
    // Removed before the box is shown, since its event loop may bring the next box here. A box
    // that does not match uses up its entry too.
    boxes.pop_front();
    if (matches(expected, box))
        return expected.closing_key ? show_for_real(box, *expected.closing_key) : expected.answer;
    ADD_FAILURE() << "expected the box " << described(expected.title, expected.text) << "\n         but got "
                  << described(box.title, box.text);
    return escape_button(box);
}

int DialogScript::show_for_real(const MessageBox& box, Qt::Key closing_key)
{
    const DialogAnswerer script = dialog_answerer();
    QTimer closer;
    closer.callOnTimeout([&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        // As a window manager does it, the box gets the focus once it is shown.
        if (QApplication::focusWindow() != shown->windowHandle())
            return shown->activateWindow();
        // Stopped before the key, whose handling may run events in which another tick would press
        // it again.
        closer.stop();
        // Whatever its closing brings about is the script's again.
        dialog_answerer() = script;
        press_key(closing_key);
    });
    closer.start(2);
    dialog_answerer() = {};
    const int pressed = show_box(box);
    dialog_answerer() = script;
    return pressed;
}

std::optional<QString> DialogScript::answer(const PathQuestion& question)
{
    if (paths.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << question.title.toStdString();
        return std::nullopt;
    }
    std::optional<QString> path = paths.front();
    paths.pop_front();
    return path;
}

void DialogScript::watch_modal_windows()
{
    QWidget* modal = QApplication::activeModalWidget();
    // The pointer to a deleted window turns null, so a new window at the same address is not taken
    // for a visited one.
    if (!modal || std::ranges::count(m_visited, modal, &QPointer<QWidget>::data) > 0)
        return;
    auto* window = dynamic_cast<Window*>(modal);
    const auto visit = std::ranges::find(visits, modal->objectName(), &Visit::window);
    if (!window || visit == visits.end())
        return turn_away(*modal);
    if (!window->is_on_show())
        return;
    // Noted at once, or the next tick would turn the window away, as its visit is gone by then.
    m_visited.emplace_back(modal);
    // Not from this timer, which must go on ticking for the windows that the steps open.
    QTimer::singleShot(0, window, [window, visit = *visit] { dispatch([&] { pay_visit(window, visit); }); });
    visits.erase(visit);
}

void DialogScript::turn_away(QWidget& modal)
{
    // The five seconds start anew when a different window comes up. They also give a box from
    // show_for_real, which is modal but no Window, the time to be closed by its key.
    if (std::exchange(m_stranger, &modal) != &modal)
        m_patience.setRemainingTime(std::chrono::seconds(5));
    if (!m_patience.hasExpired())
        return;
    ADD_FAILURE() << "unexpected modal window: " << described(modal.objectName(), modal.windowTitle());
    if (auto* window = dynamic_cast<Window*>(&modal))
        window->discard();
    else
        modal.close();
}
