#pragma once

#include "basic/controls/splitter_bar.h"

/// The bar between a left and a right pane.
class n_vertical : public SplitterBar {
public:
    n_vertical() : SplitterBar("竖控件", 82, 1228) {}
};
