#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center.h"

/// A list of hotel stays, room by room, beside pages that show the stay of the list's current row. It only reads.
class StayInquiry : public w_center {
protected:
    StayInquiry(const QString& title, const QString& list_layout, const QString& record_layout);

    /// Adds a page with a grid whose one argument is the stay number.
    void add_page(const char* page_name, const QString& caption, const char* grid_name, const QString& layout_name);

    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close"); // hidden
    Tabs* tab_1 = add<Tabs>("tab_1");
    u_mydatawindow* dw_1;                   // the list
    GroupBox* gb_1 = add<GroupBox>("gb_1"); // holds the list and the pages

private:
    void show_stay(int row);

    std::vector<u_mydatawindow*> m_pages;
};
