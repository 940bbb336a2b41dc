/*
 * Stacks two tool buttons without a gap and turns every click on either into a `stepped` event
 * that carries the step the button was made with.
 */
#include "platform/ui/spin_button.h"

#include "platform/ui/arrange.h"

#include <QToolButton>

SpinButton::SpinButton()
{
    setLayout(flush(down({add_arrow("up", Qt::UpArrow, 1), add_arrow("down", Qt::DownArrow, -1)})));
    layout()->setSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QWidget* SpinButton::add_arrow(const char* name, Qt::ArrowType direction, int step)
{
    auto* arrow = add<ControlOf<QToolButton>>(name);
    arrow->setArrowType(direction);
    // Qt then emits `clicked` at intervals during a hold, so `stepped` is raised again each time.
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setFixedSize(18, 13);
    connect(arrow, &QToolButton::clicked, this, [this, step] { stepped(step); });
    return arrow;
}
