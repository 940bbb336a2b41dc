#pragma once

#include "qovu_help/product.h"
#include "qovu_help/win_response.h"

/// Links to the product's web site: the home page, and `phl_1` to `phl_8` for its other pages.
class w_help_re_online : public win_response {
public:
    w_help_re_online();

private:
    LinkPicture* phl_9 = add<LinkPicture>("phl_9", "help.bmp", home_page);
};
