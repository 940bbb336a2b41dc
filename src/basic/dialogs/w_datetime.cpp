#include "basic/dialogs/w_datetime.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"

w_datetime::w_datetime()
{
    setWindowTitle("查询时间工具");
    set_kind(Kind::modal);
    set_size(1560, 480);
    set_background(this, QColor(166, 202, 240));
    setLayout(down({holding(gb_1, across({grow(em_date1), st_1, grow(em_date2)})), across({gap(), cb_ok, cb_close})}));
    set_tab_order({em_date1, em_date2, cb_ok, cb_close});
    em_date1->set_spinner(0, 0);
    em_date2->set_spinner(0, 0);

    open += [this] {
        em_date1->set_value(globals().message.ia_parameter[1]);
        em_date2->set_value(globals().message.ia_parameter[2]);
        em_date1->setFocus();
        Application::post(this, [this] { em_date1->selectAll(); }); // so that typing replaces the offered date
    };
    cb_ok->clicked += [this] { confirm(); };
    cb_close->clicked += [this] { close(); };
    key += [this](Key pressed) {
        if (pressed == Qt::Key_Escape)
            cb_close->clicked();
    };
    closequery += [this] {
        if (!iblnpd)
            globals().message.text = "*";
    };
}

void w_datetime::confirm()
{
    for (u_editmask* date : {em_date1, em_date2}) {
        if (date->value().is_null()) {
            tell("", "请输入有效日期！");
            return date->setFocus();
        }
    }
    n_message& message = globals().message;
    message.ia_parameter[1] = DateTime{em_date1->value().time().date};
    message.ia_parameter[2] = DateTime{em_date2->value().time().date, QTime(23, 59, 59)};
    message.ia_parameter[3] = true;
    message.text.clear();
    iblnpd = true;
    close();
}
