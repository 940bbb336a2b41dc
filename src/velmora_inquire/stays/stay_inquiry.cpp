/*
 * Keeps a list of stays and a set of pages in step. The list is read when the window opens, and
 * each change of its current row sends that row's stay number to every grid in m_pages. The
 * constructor adds the record as the first page. Derived windows may add more in their own
 * constructors, and they set the layout that places gb_1.
 */
#include "velmora_inquire/stays/stay_inquiry.h"

#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

StayInquiry::StayInquiry(const QString& title, const QString& list_layout, const QString& record_layout)
    : dw_1(add<u_mydatawindow>("dw_1", list_layout))
{
    setWindowTitle(title);
    set_size(4600, 2080);
    set_background(this, QColor(166, 202, 240));
    holding(gb_1, across({dw_1, grow(tab_1)}));
    dw_1->setFixedWidth(270);
    add_page("tabpage_1", "基本入住信息", "dw_2", record_layout);
    // The record shows whole, its remark's last line too, without scrolling down.
    u_mydatawindow& record = *m_pages.front();
    record.setMinimumHeight(record.definition().height(Band::detail) + 2 * record.frameWidth());

    cb_close->constructor += [this] { cb_close->hide(); };
    dw_1->constructor += [this] {
        dw_1->dwf_cancel_fk();
        u_mydatawindow::dwf_redtext(*dw_1);
    };
    dw_1->rowfocuschanged += [this](int row) { show_stay(row); };
    open += [this] {
        dw_1->retrieve();
        dw_1->setFocus();
    };
}

void StayInquiry::add_page(const char* page_name, const QString& caption, const char* grid_name,
                           const QString& layout_name)
{
    auto* grid = add<u_mydatawindow>(grid_name, layout_name);
    grid->lng_select = u_mydatawindow::Selection::none;
    grid->dwf_cancel_fk();
    holding(tab_1->add_page(page_name, caption), grid);
    m_pages.push_back(grid);
}

void StayInquiry::show_stay(int row)
{
    // Rows count from 1, so a lower number means that no row is current; the pages are then not
    // read again.
    if (row < 1)
        return;
    for (u_mydatawindow* page : m_pages)
        page->retrieve({dw_1->value(row, "iden")});
    dw_1->scroll_to_row(row);
    dw_1->select_only(row);
}
