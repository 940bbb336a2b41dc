#pragma once

#include "basic/windows/w_center.h"
#include "platform/grid/grid.h"

/// The picture behind all working sheets. It takes no input.
class w_back : public w_center {
public:
    w_back();

private:
    void stretch_picture(QSize size);

    Grid* dw_1 = add<Grid>("dw_1", "dw_benjing"); // the picture
};

Layout dw_benjing();

/// The sheet in front, unless that is the background.
Window* top_working_sheet();
