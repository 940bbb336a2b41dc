#include "basic/dialogs/date_range_dialog.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"

DateRangeDialog::DateRangeDialog(const char* cancel_button_name, QTime end_time)
    : m_cancel(add<u_myclosebutton>(cancel_button_name, "&E 退出"))
{
    setWindowTitle("查询时间工具");
    set_kind(Kind::modal);
    set_size(1560, 480);
    setLayout(down({holding(gb_1, across({grow(em_date1), st_1, grow(em_date2)})), across({gap(), cb_ok, m_cancel})}));
    set_tab_order({em_date1, em_date2, cb_ok, m_cancel});
    em_date1->set_spinner(0, 0);
    em_date2->set_spinner(0, 0);

    open += [this] {
        em_date1->setFocus();
        Application::post(this, [this] { em_date1->selectAll(); }); // so that typing replaces the offered date
    };
    cb_ok->clicked += [this, end_time] { confirm(end_time); };
    on_escape([this] { m_cancel->clicked(); });
}

void DateRangeDialog::confirm(QTime end_time)
{
    for (u_editmask* date : {em_date1, em_date2}) {
        if (date->value().is_null()) {
            tell("", "请输入有效日期！");
            return date->setFocus();
        }
    }
    n_message& message = globals().message;
    message.ia_parameter[1] = DateTime{em_date1->value().time().date};
    message.ia_parameter[2] = DateTime{em_date2->value().time().date, end_time};
    message.ia_parameter[3] = true;
    confirmed();
    close();
}
