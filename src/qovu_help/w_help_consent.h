/*
 * Declares the licence window, whose controls are made by member initialisers and so have their
 * texts and fonts before the constructor body measures and arranges them.
 */
#pragma once

#include "basic/controls/buttons.h"
#include "qovu_help/product.h"
#include "qovu_help/win_response.h"

/// The licence: the rights holder, the version and the copyright warning.
class w_help_consent : public win_response {
public:
    w_help_consent();

private:
    Label* st_6 = add_text("st_6", rights_holder, 12, true);
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&O 确定");
    Label* st_5 = add_text("st_5", copyright_warning[2], 10, true);
    Label* st_4 = add_text("st_4", copyright_warning[1], 10, true);
    // The first of three warning lines. The constructor indents st_4 and st_5 by the width of this
    // line's opening word.
    Label* st_3 = add_text("st_3", copyright_warning[0], 10, true);
    Label* st_2 = add_text("st_2", "版本8.00", 12, true);
    Label* st_1 = add_text("st_1", copyright_in_chinese, 12, true);
    LinkPicture* phl_1 = add<LinkPicture>("phl_1", "help.bmp", home_page);
    Line* ln_1 = add<Line>("ln_1");
};
