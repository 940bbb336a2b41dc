#pragma once

#include "basic/windows/printing_window.h"

/// The ancestor of the modal dialogs, which open in the middle of the screen.
class w_center_small : public PrintingWindow {
public:
    w_center_small();
};
