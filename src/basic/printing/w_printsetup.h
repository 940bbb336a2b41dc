#pragma once

#include "basic/controls/buttons.h"
#include "basic/printing/preview_controls.h"
#include "platform/ui/mask_edit.h"
#include "platform/ui/window.h"

/// The quick print settings for the `Grid*` in the message object. The window prints that grid's rows through a
/// grid of its own, so the settings end with the window.
class w_printsetup : public Window {
public:
    w_printsetup();

    /// A grid with a few rows, which lives as long as the application.
    static Message sample_parameter();

private:
    void arrange();
    void add_handlers();
    void take_rows_of(Grid* caller);
    void read_settings();
    void show_printer();
    void show_orientation();
    void ask_for_file();

    void apply();
    void write_copies();
    void write_paper();
    void write_output_mode();
    void write_margins();
    void write_color();
    void write_quality();

    QString sfilename; ///< the file to print into; empty for the printer

    Grid* dw_1 = add<Grid>("dw_1");                                              // never shown
    PreviewControls* m_preview = add<PreviewControls>("preview_controls", dw_1); // nor these
    CheckBox* cbx_1 = add<CheckBox>("cbx_1", "打印到文件");
    MaskEdit* em_copy = add<MaskEdit>("em_copy", "##"); // copies
    RadioButton* rb_all = add<RadioButton>("rb_all", "全部");
    RadioButton* rb_only = add<RadioButton>("rb_only", "当前页"); // the pages typed below
    LineEdit* sle_input_copy = add<LineEdit>("sle_input_copy");
    DropDownList* ddlb_zl = add<DropDownList>("ddlb_zl", QStringList{"缺省", "高", "中", "低"}); // quality
    RadioButton* rb_color_double = add<RadioButton>("rb_color_double", "彩色");
    RadioButton* rb_color_single = add<RadioButton>("rb_color_single", "单色");
    DropDownList* ddlb_size = add<DropDownList>("ddlb_size"); // paper
    Picture* p_2 = add<Picture>("p_2", "page_portrait");
    Picture* p_1 = add<Picture>("p_1", "page_landscape");
    RadioButton* rb_simply = add<RadioButton>("rb_simply", "简单打印"); // on one side
    RadioButton* rb_v = add<RadioButton>("rb_v", "纵向打印");
    RadioButton* rb_h = add<RadioButton>("rb_h", "横向打印");
    DropDownList* ddlb_1 = add<DropDownList>("ddlb_1", QStringList{"所选页面", "偶数页", "奇数页"});
    MaskEdit* em_top = add<MaskEdit>("em_top", "###"); // the margins, in millimetres
    MaskEdit* em_bottom = add<MaskEdit>("em_bottom", "###");
    MaskEdit* em_left = add<MaskEdit>("em_left", "###");
    MaskEdit* em_right = add<MaskEdit>("em_right", "###");
    CheckBox* cbx_2 = add<CheckBox>("cbx_2", "打印校验"); // collate
    Label* st_printer = add<Label>("st_printer", "当前打印机：");
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "选择打印机");
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "[&S] 设置");
    u_mybutton* cb_4 = add<u_mybutton>("cb_4", "[&P] 打印");
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "[&N] 取消");
};
