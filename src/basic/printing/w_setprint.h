#pragma once

#include "basic/controls/buttons.h"
#include "basic/printing/saved_print_settings.h"
#include "basic/windows/w_center.h"
#include "platform/grid/grid.h"
#include "platform/ui/mask_edit.h"
#include "platform/ui/spin_button.h"

/// Previews and prints the report of the `Grid*` in the message object, and keeps its print settings in the database.
/// It works on a copy, so the caller's grid stays as it is. Windows open it through gf_print().
class w_setprint : public w_center {
public:
    w_setprint();

private:
    // Opening and saving
    void arrange();
    void take_report(Grid* report);
    void apply_saved_settings();
    void show_settings();
    void save();

    // Paper, orientation, margins and zoom: w_setprint_sheet.cpp
    void add_sheet_handlers();
    void list_papers();
    void show_paper(int number);
    /// The paper with the texts of its size, which are empty when it has none.
    StoredPaper wf_getwh(int number);
    /// Shows the paper's size in centimetres, if it has one.
    void wf_setwh(int number);
    void set_orientation(bool is_portrait);
    void show_margins();
    void bind_margin(LineEdit* field, SpinButton* arrows, void (QMargins::*set)(int));
    void bind_zoom(LineEdit* field, SpinButton* arrows, int PrintSettings::*zoom);

    // Pages and printing: w_setprint_pages.cpp
    void add_page_handlers();
    void follow_page_choice();
    /// The pages to print, empty for all; nothing when the typed range is none.
    std::optional<QString> chosen_range();
    void print();

    const PrintSettings& settings() const { return dw_1->definition().print; }

    QList<int> ilngfsidxd;  ///< the numbers of the listed papers, in the list's order
    int iselecedindex = -1; ///< the number of the chosen paper, which takes effect once it is saved

    LineEdit* sle_left = add<LineEdit>("sle_left"); // the margins, in hundredths of a millimetre
    LineEdit* sle_top = add<LineEdit>("sle_top");
    LineEdit* sle_right = add<LineEdit>("sle_right");
    LineEdit* sle_bottom = add<LineEdit>("sle_bottom");
    DropDownList* ddlb_1 = add<DropDownList>("ddlb_1"); // papers
    LineEdit* sle_height = add<LineEdit>("sle_height");
    SpinButton* vsb_height = add<SpinButton>("vsb_height"); // idle, like vsb_width: the paper decides its size
    RadioButton* rb_1 = add<RadioButton>("rb_1", "&I 纵向");
    RadioButton* rb_2 = add<RadioButton>("rb_2", "&C 横向");
    RadioButton* rb_all = add<RadioButton>("rb_all", "&A 全部");
    RadioButton* rb_range = add<RadioButton>("rb_range", "&G 页码范围");
    LineEdit* sle_page_range = add<LineEdit>("sle_page_range");
    MaskEdit* em_copy = add<MaskEdit>("em_copy", "###"); // copies
    RadioButton* rb_curr = add<RadioButton>("rb_curr", "&E 当前页");
    CheckBox* cbx_js = add<CheckBox>("cbx_js", "  &J 打印奇数页");
    CheckBox* cbx_ls = add<CheckBox>("cbx_ls", "  &L 打印偶数页");
    CheckBox* cbx_printview = add<CheckBox>("cbx_printview", "打印预览");
    SpinButton* vsb_2 = add<SpinButton>("vsb_2");       // top margin
    SpinButton* vsb_1 = add<SpinButton>("vsb_1");       // left margin
    SpinButton* vsb_4 = add<SpinButton>("vsb_4");       // bottom margin
    SpinButton* vsb_3 = add<SpinButton>("vsb_3");       // right margin
    SpinButton* vsb_zoom = add<SpinButton>("vsb_zoom"); // print zoom
    SpinButton* vsb_5 = add<SpinButton>("vsb_5");       // preview zoom
    LineEdit* sle_zoom_2 = add<LineEdit>("sle_zoom_2"); // preview zoom
    Grid* dw_1 = add<Grid>("dw_1");                     // the copy of the report
    LineEdit* sle_width = add<LineEdit>("sle_width");
    SpinButton* vsb_width = add<SpinButton>("vsb_width");
    CheckBox* cbx_1 = add<CheckBox>("cbx_1", "预览标尺");
    LineEdit* sle_zoom = add<LineEdit>("sle_zoom"); // print zoom
    CheckBox* cbx_save = add<CheckBox>("cbx_save", "保存设置到数据库");
    CheckBox* cbx_qszz = add<CheckBox>("cbx_qszz", "   使用系统缺省纸张");
    u_mybutton* cb_close = add<u_myclosebutton>("cb_close", "&U 取消");
    u_mybutton* cb_s = add<u_mybutton>("cb_s", "&S 保存 ");
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&P 开始打印");
    u_mybutton* cb_printersetup = add<u_mybutton>("cb_printersetup", "&L 打印设置");
    u_mybutton* cb_6 = add<u_mybutton>("cb_6", "<<");
    u_mybutton* cb_7 = add<u_mybutton>("cb_7", "<");
    u_mybutton* cb_8 = add<u_mybutton>("cb_8", ">");
    u_mybutton* cb_5 = add<u_mybutton>("cb_5", ">>");
    Picture* p_1 = add<Picture>("p_1", "shu");  // an upright sheet
    Picture* p_2 = add<Picture>("p_2", "heng"); // one on its side
};
