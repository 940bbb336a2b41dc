#include "velmora_inquire/stays/w_kr_rz_inquire.h"

#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

w_kr_rz_inquire::w_kr_rz_inquire() : StayInquiry("客人入住信息查询", "dw_kr_rz_require", "dw_kr_rz_display")
{
    add_page("tabpage_2", "预交费用", "dw_3", "dw_kr_rz_yjf");
    add_page("tabpage_3", "当前费用", "dw_4", "dw_kr_rz_fyk_list");
    // The charges whole where the screen has the room; where it has not, they scroll across with their names whole.
    auto& charges = *findChild<u_mydatawindow*>("dw_4");
    prefer_width(charges, charges.whole_width(), charges.whole_width_to("fy_dictionary_fy_name"));
    setLayout(down({across({st_1, st_2, gap(), cb_close}), grow(gb_1)}));
    for (Label* label : {st_1, st_2}) {
        set_font_size(label, 11);
        set_text_color(label, Qt::darkBlue);
    }
    dw_1->rowfocuschanged += [this](int row) { st_2->setText(dw_1->text(row, "iden")); };
}
