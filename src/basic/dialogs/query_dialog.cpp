#include "basic/dialogs/query_dialog.h"

#include "basic/globals.h"
#include "platform/values/format.h"

namespace {

const QDate no_date(1900, 1, 1);

} // namespace

QueryDialog::QueryDialog()
{
    on_escape([this] { cb_close->clicked(); });
    closequery += [this] {
        if (!iblnpd)
            globals().message.text = "*";
    };
}

void QueryDialog::arrange(const QString& caption, Place condition, QWidget* ok_button)
{
    gb_1->setTitle(caption);
    setLayout(down({grow(holding(gb_1, condition)), across({gap(), ok_button, cb_close})}));
}

void QueryDialog::answer(const QString& text)
{
    iblnpd = true;
    close_with({text});
}

DateTime QueryDialog::server_date()
{
    const RowOutcome now = sqlca().now();
    return {now ? now.value().time().date : no_date};
}

QString QueryDialog::date_answer(const Value& date)
{
    return date.is_null() || date.time().date == no_date ? QString() : format_value(date, date_mask);
}
