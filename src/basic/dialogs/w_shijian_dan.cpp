#include "basic/dialogs/w_shijian_dan.h"

#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

w_shijian_dan::w_shijian_dan()
{
    setWindowTitle("查询条件");
    set_size(1440, 560);
    arrange("查询条件", across({st_1, grow(em_1)}), cb_2);
    set_tab_order({cb_2, em_1, cb_close});
    st_1->setEnabled(false);
    em_1->set_spinner(0, 0);

    open += [this] {
        em_1->setFocus();
        em_1->set_value(server_date());
        Application::post(this, [this] { em_1->selectAll(); }); // so that typing replaces the offered date
    };
    cb_2->clicked += [this] { confirm(); };
}

void w_shijian_dan::confirm()
{
    if (const QString date = date_answer(em_1->value()); !date.isEmpty())
        return answer(date);
    tell("提示", "请输入正确的‘查询日期’");
    em_1->setFocus();
    em_1->selectAll();
}
