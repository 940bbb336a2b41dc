/*
 * Keeps three coded lists on three tabs behind one set of buttons. The buttons ask shown_page()
 * which list is in front, which column holds its code and what a new code starts with, so adding,
 * saving, rereading and printing need no branch for each list. The lists are read when their
 * constructor events come.
 */
#include "basic/goods/w_some.h"

#include "basic/controls/list_editing.h"
#include "basic/printing/gf_print.h"
#include "platform/ui/arrange.h"
#include "platform/ui/windows.h"

#include <QTabBar>

w_some::w_some() : CateringSheet("菜品类别设置")
{
    arrange();
    set_up_lists();
    tab_1->selectionchanged += [this] { tab_1->color_front_caption(Qt::blue); };
    cb_4->clicked += [this] { add_row(); };
    cb_3->clicked += [this] { save_coded_list(*shown_page().list, shown_page().code); };
    cb_5->clicked += [this] { shown_page().list->retrieve(); };
    cb_2->clicked += [this] { print_page(); };
    cb_close->clicked += [] {
        // The window to close is looked up by name; if it is not open, nothing happens.
        if (Window* categories = find_window("w_cplb"))
            categories->close();
    };
    key += [this](Key pressed) {
        // Inside one of the two lists, F5 reads that list alone.
        if (pressed != Qt::Key_F5 || dw_1->hasFocus() || dw_2->hasFocus())
            return;
        dw_1->retrieve();
        dw_2->retrieve();
    };
}

void w_some::arrange()
{
    holding(tab_1->add_page("tabpage_1", "班次设定"), dw_1);
    holding(tab_1->add_page("tabpage_2", "点菜员设置"), dw_2);
    holding(tab_1->add_page("tabpage_3", "单位设置"), dw_3);
    for (const int index : {0, 1})
        tab_1->setTabToolTip(index, tab_1->tabText(index));
    set_size(3700, 1996);
    setLayout(down({grow(holding(gb_1, tab_1)), button_row()}));
    set_tab_order({tab_1->tabBar(), dw_1, dw_2, dw_3, cb_4, cb_3, cb_5, cb_2, cb_close});
    prefer_width(*dw_1, dw_1->whole_width()); // for the longest shift names, where the screen has the room
}

void w_some::set_up_lists()
{
    for (u_mydatawindow* list : {dw_1, dw_2, dw_3}) {
        delete_by_button(*list);
        // The list pointer is captured by value, because the handler runs after the loop variable
        // is gone.
        list->constructor += [list] {
            set_up_entry(*list);
            list->retrieve();
        };
    }
    for (u_mydatawindow* list : {dw_1, dw_2}) {
        const auto delete_row = [this, list] {
            list->delete_row(list->current_row());
            // The row has left the list but not the database, so the focus moves on to the save
            // button.
            cb_3->setFocus();
        };
        bind_keys(
            *list, [list] { list->retrieve(); }, delete_row);
    }
}

// The entries must stand in the order in which arrange() adds the pages, since the tab index picks
// among them. An index outside 0 to 2 makes at() throw.
w_some::Page w_some::shown_page() const
{
    const std::array<Page, 3> pages{{{dw_1, {"shift_code", "班次编号"}, ""},
                                     {dw_2, {"dish_oper_code", "操作员编号"}, "0"},
                                     {dw_3, {"unit_code", "计量单位编号"}, {}}}};
    return pages.at(tab_1->currentIndex());
}

void w_some::add_row()
{
    const auto [list, code, new_code] = shown_page();
    if (!list->accept_text())
        return;
    const int row = list->dwf_insert(code.column);
    list->set_value(row, code.column, new_code);
    // Comes after set_value, so that the starting code does not count as an edit.
    list->set_state(row, RowState::new_untouched);
    go_to_cell(*list, row, code.column);
    // Selects the whole starting code, so that typing replaces it: the 0 of a new staff row gives
    // way to the first key.
    list->select_text(1, static_cast<int>(new_code.text().size()));
}

void w_some::print_page()
{
    if (set_printer(ledger_printer) == -1)
        tell_no_printer();
    u_mydatawindow* list = shown_page().list;
    // The staff list is printed as stored, the other two as they stand in the window.
    if (list == dw_2)
        list->retrieve();
    gf_print(*list);
    beep_three_times();
}
