#pragma once

#include "platform/ui/controls.h"

/// The standard button: Enter presses it, and the arrow keys move the focus like Tab and Shift+Tab.
class u_mybutton : public Button {
public:
    explicit u_mybutton(const QString& caption = {});
};

/// Closes its window, dropping what is being typed in it (mark_cancelling()).
class u_myclosebutton : public u_mybutton {
public:
    explicit u_myclosebutton(const QString& caption = "&E 关闭");
};
