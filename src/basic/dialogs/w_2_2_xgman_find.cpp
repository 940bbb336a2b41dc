#include "basic/dialogs/w_2_2_xgman_find.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"

namespace {

constexpr int characters_that_fit = 24;

} // namespace

w_2_2_xgman_find::w_2_2_xgman_find()
{
    setWindowTitle("查询");
    set_size(1586, 560);
    arrange("条件", across({st_1, grow(sle_1)}), cb_1);
    set_tab_order({sle_1, cb_1, cb_close});
    set_font_size(sle_1, 9);
    sle_1->setMaxLength(characters_that_fit);

    open += [this] { sle_1->setFocus(); };
    cb_1->clicked += [this] { confirm(); };
}

void w_2_2_xgman_find::confirm()
{
    if (!sle_1->text().trimmed().isEmpty())
        return answer(sle_1->text());
    tell("提示", "请输入正确的‘用户地址’");
    sle_1->setFocus();
    sle_1->selectAll();
}
