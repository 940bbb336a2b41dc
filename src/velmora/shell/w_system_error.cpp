/*
 * Presents the error that the application's systemerror handler has stored in the globals before
 * opening this window. Opening loads it as a single row into a read-only form, which can be
 * exported to a file in a format chosen by the path's ending. The operator can then close the
 * window and go on, or disconnect from the database and end the program.
 */
#include "velmora/shell/w_system_error.h"

#include "basic/globals.h"
#include "platform/grid/row_files.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"

namespace {

// Compares the last three characters in upper case, so "a.txt" and "A.TXT" both give text. An
// ending that is not in the table gives no format.
std::optional<RowFormat> format_by_ending(const QString& path)
{
    static const std::map<QString, RowFormat> formats{
        {"DBF", RowFormat::dbase3}, {"EXL", RowFormat::excel5}, {"PSR", RowFormat::report}, {"TXT", RowFormat::text}};
    const auto found = formats.find(path.right(3).toUpper());
    return found == formats.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

Layout d_system_error()
{
    Layout layout;
    layout.style = Layout::Style::banded;
    layout.read_only = true;
    // Appends a column and places its label and field below what the detail band already holds, so
    // the order of the calls is the order on the form. show_details loads its values in that same
    // order; a line added or moved here needs the same change there.
    const auto add_line = [&](const QString& column, const QString& label, int characters = 255, int lines = 1) {
        // The height has to be taken before this line is added; the 6 is the gap above it, as wide
        // as the one between label (0 to 90) and field (from 96).
        const int top = layout.height(Band::detail) + 6;
        layout.columns.push_back({column, ColumnType::text(characters)});
        layout.add(Band::detail, {text_element(column + "_t", label).right().at(0, top, 90),
                                  field(column).bordered().at(96, top, 440, lines * Element::line_height)});
    };
    add_line("errornum", "错误号:", 10);
    add_line("message", "错误信息 :", 255, 4);
    add_line("where", "窗口/菜单 :");
    add_line("object", "对象 :");
    add_line("event", "事件 :");
    add_line("line", "代码行 :");
    return layout;
}

w_system_error::w_system_error()
{
    setWindowTitle("错误信息窗口");
    set_kind(Kind::modal);
    set_size(2720, 1440);
    move_to({200, 140});
    setLayout(down({grow(holding(gb_1, dw_error)), across({gap(), cb_4, cb_3, cb_2, cb_1})}));
    set_tab_order({dw_error, cb_4, cb_3, cb_2, cb_1});

    open += [this] { show_details(); };
    cb_4->constructor += [this] { cb_4->hide(); };
    cb_4->clicked += [this] { import_file(); };
    // Going on needs no rollback here, because the systemerror handler did it before the window
    // opened.
    cb_3->clicked += [this] { close(); };
    cb_2->clicked += [this] { save_details(); };
    cb_1->clicked += [] {
        sqlca().close();
        application().halt();
    };
}

void w_system_error::show_details()
{
    const SystemError& error = globals().error;
    // An exception does not tell its line.
    dw_error->load({{QString::number(error.number), error.text, error.window, error.object, error.event, "0"}});
}

void w_system_error::save_details()
{
    if (dw_error->row_count() < 1)
        return tell("提示", "无数据不能导出");
    const auto path = choose_path({.title = "选择文件",
                                   .path = "ypml",
                                   .filter = " 文本文件(*.TXT);;EXCEL文件(*.EXL);;DBF (*.DBF);;dBASE3 (*.DBF);;"
                                             " WORD文件(*.DOC);;PSReport (*.PSR)",
                                   .default_suffix = "TXT"});
    if (!path)
        return tell("提示", "没有选择正确的保存路径");
    const auto format = format_by_ending(*path);
    // Without a known format nothing is written, and the operator gets the same notice as after a
    // failed write.
    const bool saved = format && save_rows(*dw_error, *path, *format);
    tell("提示", saved ? "数据导出成功,导出的数据保存在(" + *path + ")" : "保存失败");
}

void w_system_error::import_file()
{
    dw_error->set_layout("dw_input_access_data");
    dw_error->set_connection(sqlca());
    const auto path = choose_path({.kind = PathQuestion::Kind::file_to_open,
                                   .title = "选择已存在的文件",
                                   .filter = "文本文件(*.TXT);;WORD文件(*.DOC);;EXCEL文件(*.EXL);; dBASE3 (*.DBF);;"
                                             "PSReport (*.PSR);;*.*(*.*)"});
    if (path)
        std::ignore = import_text(*dw_error, *path);
}
