/*
 * Lets the operator pick a kind of bill in dw_1, edit its row of print_setup in dw_2 and look at
 * the result in dw_3. Picking a kind loads its row, adding one first if there is none, and
 * previews the layout named in it. An edit in dw_2 builds the preview again, this time with the
 * edited heights, margins and orientation. The map layouts_of_bills supplies both the names in
 * dw_1 and the layouts offered for each. Edits are stored with cb_3, or through the question that
 * offer_to_save asks when the row of dw_1 changes.
 */
#include "velmora/settings/w_print_bill_setup.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"

namespace {

/// Each kind of bill, with the layouts that can print it.
const std::map<QString, std::vector<Choice>> layouts_of_bills{
    {"结帐单", {{"单据打印", "dw_velmora_jz_print"}, {"结帐单据补打", "dw_velmora_jz_print_bak"}}},
    {"结算单", {{"结算打印", "dw_velmora_jz_op_js"}}},
};

} // namespace

Layout dw_print_billname_list()
{
    std::vector<Choice> names;
    for (const auto& [name, layouts] : layouts_of_bills)
        names.push_back({name, name});
    Layout layout{.columns = {{"bill_name"}}};
    layout.add_columns({{{}, 140, field("bill_name").drop_down(names).editable(10)}});
    return layout;
}

Layout dw_gs_setup()
{
    // Each name serves three times: as a column of print_setup, as the field and, with _t added,
    // as its label. A new entry also has to be added to the query below, whose columns stand in
    // the same order after bill_name.
    const std::vector<std::pair<QString, Element>> entries{
        {"打印格式", field("dataobject").drop_down(std::vector<Choice>{})},
        {"打印方向", field("orientation").drop_down({{"缺省", 0}, {"横向", 1}, {"纵向", 2}})},
        {"页脚高度", field("footerheight")},
        {"汇总高度", field("summaryheight")},
        {"左边距", field("left1")},
        {"右边距", field("right1")},
        {"上边距", field("top1")},
        {"下边距", field("bottom1")},
    };
    Layout layout{
        .style = Layout::Style::banded,
        .query = "select bill_name, dataobject, orientation, footerheight, summaryheight, left1, right1, top1, bottom1 "
                 "from print_setup where bill_name = :bill_name",
        .arguments = {"bill_name"},
        .columns = {{"bill_name", ColumnType::text(40), Column::Role::key}},
        .update_table = "print_setup",
    };
    // The entries stand 30 units apart: dataobject at 8, orientation at 38, bottom1 at 218, and
    // the note on units at 248.
    int y = 8;
    for (auto [label, shown] : entries) {
        const ColumnType type = shown.name == "dataobject" ? ColumnType::text(60) : ColumnType::decimal(0, 5);
        layout.columns.push_back({shown.name, type, Column::Role::written});
        layout.add(Band::detail, {text_element(shown.name + "_t", label).right().at(0, y, 72),
                                  shown.bordered().editable(y).at(76, y, 124)});
        y += 30;
    }
    layout.add(Band::detail, {text_element("t_units", "高度以像素计，边距以0.01毫米计").sized(9).at(4, y, 196)});
    return layout;
}

w_print_bill_setup::w_print_bill_setup()
{
    setWindowTitle("打印格式配置 ");
    set_text_color(st_1, {0, 0, 128});
    dw_1->setFixedSize(150, Element::line_height + 2 * dw_1->frameWidth());
    dw_2->setFixedWidth(215);
    setLayout(down({across({st_1, dw_1, gap(), cb_3, cb_2}), grow(across({grow(dw_3), dw_2}))}));
    set_tab_order({dw_1, dw_2, cb_3, cb_2, dw_3});

    dw_1->lng_select = u_mydatawindow::Selection::none;
    dw_2->lng_select = u_mydatawindow::Selection::none;
    dw_1->constructor += [this] { dw_1->insert_row(); };
    dw_2->constructor += [this] { dw_2->dwf_cancel_fk(); };
    dw_1->rowfocuschanged += [this] { offer_to_save(); };
    // Both wait until the grid has taken the new value.
    dw_1->itemchanged +=
        [this](const Cell& cell) { Application::post(this, [this, cell] { show_bill(cell.text.trimmed()); }); };
    dw_2->itemchanged += [this] { Application::post(this, [this] { preview_edited_format(); }); };
    cb_3->clicked += [this] { tell({}, dw_2->save() ? "保存成功" : "保存失败"); };
}

void w_print_bill_setup::offer_to_save()
{
    // Brings a value still being typed into the row, so that modified_count takes it into account.
    dw_2->accept_text();
    if (dw_2->modified_count() > 0 && ask("提示信息", "是否保存保存修改？", MessageBox::Icon::question) &&
        !dw_2->save())
        tell("提示信息", "保存失败！");
}

void w_print_bill_setup::show_bill(const QString& bill_name)
{
    // at() throws for a name that the map lacks; the drop-down of dw_1 is built from the same
    // keys. The choices change with the bill, so they are set before its row is loaded.
    dw_2->object("dataobject").edit.choices = layouts_of_bills.at(bill_name);
    const int found = dw_2->retrieve({bill_name});
    // Only a count of exactly 0 adds a row; a negative count neither adds nor previews anything.
    if (found > 0 || (found == 0 && add_format(bill_name)))
        preview(1);
}

bool w_print_bill_setup::add_format(const QString& bill_name)
{
    // The new row starts with orientation 1, landscape in the drop-down, and without margins. The
    // column preview is set here only, as dw_gs_setup does not load it.
    const Outcome added = sqlca().conclude(sqlca().execute(
        "insert into print_setup (bill_name, preview, footerheight, summaryheight, dataobject, orientation, left1, "
        "right1, top1, bottom1) values (:bill_name, 'no', 1, 1, '', 1, 0, 0, 0, 0)",
        {{"bill_name", bill_name}}));
    if (!added) {
        tell("提示", "提取入库信息失败,可能的原因是:\r\n" + added.error_text);
        return false;
    }
    // Loads the new row into dw_2, from which preview then takes the layout's name. A row that
    // cannot be read back closes the window.
    if (dw_2->retrieve({bill_name}) > 0)
        return true;
    tell("提示：", "执行SQL语句失败,强行退出打印配置窗口");
    close();
    return false;
}

void w_print_bill_setup::preview(int empty_rows)
{
    if (!dw_3->set_layout(dw_2->text(1, "dataobject").trimmed()))
        return;
    for (int row = 0; row < empty_rows; ++row)
        dw_3->insert_row();
    dw_3->print_settings().preview = true;
    dw_3->print_settings().rulers = true;
}

void w_print_bill_setup::preview_edited_format()
{
    // Comes first, since it may exchange the layout of dw_3, whose definition is changed below.
    preview(3);
    const auto number = [this](const QString& column) {
        // Negative entries count as 0: a margin of -20 becomes 0.
        return std::max(0, static_cast<int>(dw_2->value(1, column).integer()));
    };
    constexpr std::array orientations{Orientation::printer_default, Orientation::landscape, Orientation::portrait};
    Layout& layout = dw_3->change_definition();
    // The positions match the values of the drop-down, 0 to 2. A larger number in the table leaves
    // the layout's own orientation and keeps at() within the array.
    if (number("orientation") < std::ssize(orientations))
        layout.print.orientation = orientations.at(number("orientation"));
    layout.set_height(Band::footer, number("footerheight"));
    layout.set_height(Band::summary, number("summaryheight"));
    // The order is left, top, right, bottom, whereas the query and the form have right before top.
    layout.print.margins = {number("left1"), number("top1"), number("right1"), number("bottom1")};
}
