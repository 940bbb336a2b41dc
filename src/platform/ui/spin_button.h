#pragma once

#include "platform/ui/control.h"

/// Two small arrows, "up" and "down", that stand beside a field. They repeat while held and take no focus.
class SpinButton : public Composite {
public:
    SpinButton();

    Event<int> stepped{this, "stepped"}; ///< 1 for the upper arrow, -1 for the lower

private:
    QWidget* add_arrow(const char* name, Qt::ArrowType direction, int step);
};
