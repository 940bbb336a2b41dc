#pragma once

#include "basic/controls/buttons.h"
#include "qovu_help/product.h"
#include "qovu_help/win_response.h"

/// The about box.
class w_help_copyright : public win_response {
public:
    w_help_copyright();

private:
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&O 确定");
    Label* st_5 = add_text("st_5", "Tuseday,June 08 2003 01 08.08.08", 10);
    Label* st_4 = add_text("st_4", copyright_in_english, 10);
    Label* st_3 = add_text("st_3", copyright_in_chinese, 10);
    Label* st_2 = add_text("st_2", "8.00.01.2888", 10);
    Label* st_1 = add_text("st_1", product_title, 10);
    Picture* p_1 = add<Picture>("p_1", "help.bmp");
};
