#include "basic/dialogs/w_n_uf_app_get_date.h"

#include "basic/globals.h"
#include "platform/values/format.h"

w_n_uf_app_get_date::w_n_uf_app_get_date() : DateRangeDialog("cb_date_exit", QTime(0, 0))
{
    // This dialog reads right to left: its dates stand at the right edge and their spinners at the left.
    for (u_editmask* date : {em_date1, em_date2})
        date->setLayoutDirection(Qt::RightToLeft);
    open += [this] {
        auto& offered = globals().message.ia_parameter;
        const QString format = offered[4].text();
        em_date1->set_text(format_value(offered[1], format));
        em_date2->set_text(format_value(offered[2], format));
    };
}
