#include "basic/services/u_move.h"
#include "support/desktop.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

const QString title = "拖动";

/// A window that follows the pointer while its body is held down.
class Draggable : public QWidget {
protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            u_move::uf_move(this);
    }
};

// A copy of this program runs it on a desktop of its own, and ends it.
TEST(WindowDrag, DISABLED_ShowsAWindowToDrag)
{
    Draggable window;
    window.setWindowTitle(title);
    window.setGeometry(300, 200, 320, 240);
    window.show();
    QApplication::exec();
}

TEST(WindowDrag, FollowsThePointerWhileItsBodyIsHeldDown)
{
    Desktop desktop;
    desktop.environment.insert("QT_QPA_PLATFORM", "xcb");
    BackgroundProgram window;
    window.setProcessEnvironment(desktop.environment);
    window.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=WindowDrag.DISABLED_ShowsAWindowToDrag", "--gtest_also_run_disabled_tests"});
    desktop.wait_for(title);
    const QPoint before = desktop.position();

    desktop.drag(100, 100, {160, 80});
    const QPoint moved = before + QPoint(160, 80);
    wait_until("the window to follow the pointer", [&] { return desktop.position() == moved; });

    desktop.click(100, 100); // a click is a drag of no distance
    EXPECT_EQ(desktop.position(), moved);
}

} // namespace
