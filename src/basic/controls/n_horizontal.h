#pragma once

#include "basic/controls/splitter_bar.h"

/// The bar between an upper and a lower pane.
class n_horizontal : public SplitterBar {
public:
    n_horizontal() : SplitterBar("横控件", 1390, 72) {}
};
