#include "basic/templates/entry_sheet.h"

#include "platform/ui/arrange.h"

EntrySheet::EntrySheet(const QString& title)
{
    setWindowTitle(title);
    cb_4->constructor += [this] { cb_4->setFocus(); };
    mark_cancelling(*cb_5);
    on_escape([this] { cb_close->clicked(); });
}

QLayout* EntrySheet::button_row()
{
    return across({gap(), cb_4, cb_3, cb_5, cb_2, cb_close});
}

QLayout* EntrySheet::covering(QWidget* front, const std::vector<QWidget*>& covered)
{
    front->setAutoFillBackground(true);
    open += [front] { front->raise(); };
    std::vector<QWidget*> pile = covered;
    pile.push_back(front);
    return stacked(pile);
}

void set_up_for_typing(u_mydatawindow& grid)
{
    grid.pre_open_set_intial += [&grid] {
        grid.is_sort = false;
        grid.lng_select = u_mydatawindow::Selection::none;
        grid.enter_tab = true;
    };
}

void set_up_as_source(u_mydatawindow& grid)
{
    grid.constructor += [&grid] {
        grid.hide();
        grid.retrieve();
    };
}
