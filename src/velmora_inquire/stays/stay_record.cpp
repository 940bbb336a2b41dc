/*
 * Builds the form of one stay from tables of lines, each line a row of labelled fields. add_group
 * measures its lines, draws a frame with a caption around them, and lets add_line place each label
 * and field. Positions follow from the constants below and from the height that the layout has
 * reached, so the groups stack in the order in which they are added. The query is built from the
 * column list, which keeps the two in the same order.
 */
#include "velmora_inquire/stays/stay_record.h"

namespace {

constexpr int form_width = 660;
constexpr int margin = 10;
constexpr int line_pitch = 32;
constexpr int label_width = 76;

/// A field with its label, in a line of the form.
struct Entry {
    QString label;
    Element content;
    // Two entries of this width fill a line: 2 * (76 + 230) = 612, which from x = 20 ends at 632,
    // inside the frame's right edge at 650. A wider entry needs a narrower neighbour, as the name
    // with 268 and the sex with 104 have.
    int width = 230;
    int pitches = 1; ///< lines of the form that it takes down, for a text that wraps
};
using FormLine = std::vector<Entry>;

/// The columns of qovu_in, as wide as the hotel's stays hold them.
std::vector<Column> stay_columns()
{
    const ColumnType time = ColumnType::time();
    const ColumnType money = ColumnType::money();
    const auto text = [](int width) { return ColumnType::text(width); };
    return {{"iden", ColumnType::whole()},
            {"house_code", text(10)},
            {"in_date", time},
            {"out_date", time},
            {"house_je", money},
            {"server_je", money},
            {"addtion_je", money},
            {"add_bed_je", money},
            {"name", text(20)},
            {"kr_type", text(20)},
            {"sex", text(10)},
            {"jg", text(20)},
            {"zj_type", text(10)},
            {"sfz_no", text(20)},
            {"come_address", text(100)},
            {"send_address", text(100)},
            {"work_unit", text(10)},
            {"house_address", text(10)},
            {"bm_flag", text(10)},
            {"op_code", text(10)},
            {"op_date", time},
            {"remark", text(100)},
            {"flag", text(10)},
            {"person_number", ColumnType::decimal(2, 12)},
            {"dz", money},
            {"on_off_flag", text(10)}};
}

// The tallest entry decides the height of the whole line, and a line without entries still counts
// as one.
int pitches_of(const FormLine& line)
{
    int pitches = 1;
    for (const Entry& entry : line)
        pitches = std::max(pitches, entry.pitches);
    return pitches;
}

void add_line(Layout& layout, const FormLine& line, int y)
{
    int x = 2 * margin;
    // Each entry is copied, because the border and the colour are set on the element while the
    // caller's line is const.
    for (auto [label, content, width, pitches] : line) {
        // Radio buttons stand on the form's own background, without the white box of a field that
        // holds text.
        if (content.edit.kind != EditStyle::Kind::radio_buttons)
            content.bordered().on(Qt::white);
        // An entry of one pitch is as high as a line of text; with two it grows by one pitch, 32,
        // and so covers the gap between the lines too.
        const int height = (pitches - 1) * line_pitch + Element::line_height;
        layout.add(Band::detail, {text_element(content.name + "_t", label).right().at(x, y, label_width),
                                  content.at(x + label_width, y, width, height)});
        x += label_width + width;
    }
}

/// Frames the lines under a caption, below what the form holds so far.
void add_group(Layout& layout, const QString& caption, const std::vector<FormLine>& lines)
{
    // The top is taken from what the detail band already holds, so a group must be complete before
    // the next one is added.
    const int top = layout.height(Band::detail) + 2 * margin;
    int height = 2 * margin;
    // The five single lines of the stay give 20 + 5 * 32 = 180. The guest's six lines count as
    // seven because of the remark: 20 + 7 * 32 = 244.
    for (const FormLine& line : lines)
        height += pitches_of(line) * line_pitch;
    // The caption lies across the frame's upper edge, half a text line above it, and its
    // background interrupts the edge behind the words.
    Element heading = text_element("", caption).bold().centered().colored(Qt::darkBlue).on(layout.background);
    layout.add(Band::detail, {box_element("").at(margin, top, form_width - 2 * margin, height),
                              heading.at(2 * margin, top - Element::line_height / 2, label_width)});
    // This must advance by the same pitches that were summed for the height, or the lines would
    // run out of the frame.
    int y = top + line_pitch / 2;
    for (const FormLine& line : lines) {
        add_line(layout, line, y);
        y += pitches_of(line) * line_pitch;
    }
}

std::vector<FormLine> stay_lines()
{
    // These two give each date and each amount on the form the same format.
    const auto time = [](const QString& column) { return field(column).format_as("yyyy.mm.dd hh:mm"); };
    const auto money = [](const QString& column) { return field(column).format_as("#.00"); };
    return {
        {{"房间号", field("house_code").drop_down("ddw_in_house", "house_no", "code")}},
        {{"入住日期", time("in_date")}, {"退房日期", time("out_date")}},
        {{"实际房价", money("house_je")}, {"证件类型", field("zj_type").drop_down("ddw_in_zj", "name", "code")}},
        {{"附加费", money("addtion_je")}, {"证件号码", field("sfz_no")}},
        {{"服务费", money("server_je")}},
    };
}

/// A guest's name and work unit show all the characters that their columns take, and a remark wraps over three lines.
std::vector<FormLine> guest_lines()
{
    return {
        {{"客人名称", field("name"), 268}, {"性别", field("sex").radio_buttons({{"男", "1"}, {"女", "0"}}), 104}},
        {{"客人类型", field("kr_type").drop_down("ddw_kr_type", "name", "code")}, {" 籍贯", field("jg")}},
        {{"家庭地址", field("house_address")}, {"工作单位", field("work_unit")}},
        {{"从哪儿来", field("come_address")}, {"到哪儿去", field("send_address")}},
        {{"信息保密", field("bm_flag").radio_buttons({{"保密", "1"}, {"不保密", "0"}}), 170}},
        {{"备注", field("remark"), 536, 2}},
    };
}

} // namespace

Layout stay_record()
{
    Layout layout{.style = Layout::Style::banded,
                  .arguments = {"in_iden"},
                  .columns = stay_columns(),
                  .background = QColor(240, 246, 253),
                  .read_only = true};
    // The names in the select come from the columns themselves, so a column added to stay_columns
    // is also read, and in its right position.
    QStringList names;
    for (const Column& column : layout.columns)
        names << column.name;
    layout.query = "select " + names.join(", ") + " from qovu_in where iden = :in_iden";
    add_group(layout, "入住信息", stay_lines());
    add_group(layout, "客人信息", guest_lines());
    return layout;
}
