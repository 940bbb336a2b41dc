/*
 * Arranges the about box, with the picture at the left and the texts and closing button beside it.
 */
#include "qovu_help/w_help_copyright.h"

#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

w_help_copyright::w_help_copyright() : win_response("版本信息", 1842, 832)
{
    set_font_size(cb_1, 10);
    QLayout* texts = down({gap(), across({down({st_1, st_2}), gap(), cb_1}), st_3, st_4, st_5, gap()});
    setLayout(across({down({framed(p_1, 443, 328), gap()}), grow(texts)}));
    // Has to follow setLayout(): until then layout() is null.
    layout()->setSpacing(14);
    cb_1->clicked += [this] { close(); };
}
