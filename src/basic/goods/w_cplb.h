#pragma once

#include "basic/goods/catering_sheet.h"

/// The dish categories, edited in one list.
class w_cplb : public CateringSheet {
public:
    w_cplb();

private:
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_cplb"); // the categories
    GroupBox* gb_1 = add<GroupBox>("gb_1");
};
