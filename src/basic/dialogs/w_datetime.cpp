#include "basic/dialogs/w_datetime.h"

#include "basic/globals.h"
#include "platform/ui/look.h"

w_datetime::w_datetime() : DateRangeDialog("cb_close", QTime(23, 59, 59))
{
    set_background(this, QColor(166, 202, 240));
    open += [this] {
        em_date1->set_value(globals().message.ia_parameter[1]);
        em_date2->set_value(globals().message.ia_parameter[2]);
    };
    confirmed += [this] { iblnpd = true; };
    closequery += [this] { globals().message.text = iblnpd ? "" : "*"; };
}
