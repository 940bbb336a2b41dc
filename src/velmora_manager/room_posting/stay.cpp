/*
 * Finds out who holds a room and whether a stay is still charged, and builds the layouts for
 * rooms, stays and guest types. occupancy_of() looks for a group first and turns to single guests
 * when there is none. A failed read travels back as an Outcome, so callers can tell it from a room
 * without a stay. Both stay layouts go through stay_form(), which derives positions, columns and
 * query from one list of fields.
 */
#include "velmora_manager/room_posting/stay.h"

namespace {

// The query must take :room and give the stay number as its first column. No rows make an empty
// list, which is an answer and not a failure.
Result<Row, Outcome> stays_found_by(Connection& database, const QString& query, const QString& room_code)
{
    const RowsOutcome found = database.select_rows(query, {{"room", room_code}});
    if (!found)
        return Outcome(found);
    Row stays;
    for (const Row& row : found.rows)
        stays.push_back(row[0]);
    return stays;
}

// One field of a stay form. The name of the shown element is also the column read from qovu_in, so
// it has to exist there.
struct StayField {
    QString label;
    ColumnType type;
    Element shown;
    int places = 1; ///< places of a label and its value that it takes across
    int lines = 1;  ///< rows that it takes down, for a text that wraps; it then takes its rows to their ends
};

/// A form over one stay, with its fields in rows of four places.
Layout stay_form(const std::vector<StayField>& fields)
{
    // Room for a label of four characters and for an identity card number of 18 digits, in a form narrow enough for
    // the room console to fit whole beside another sheet on a screen 1024 pixels wide.
    constexpr int label_width = 56;
    constexpr int place_width = 188;
    constexpr int places_in_a_row = 4;
    constexpr int row_height = 20;
    Layout layout{.style = Layout::Style::banded, .arguments = {"iden"}, .background = {166, 202, 240}};
    QStringList names;
    int place = 0;
    for (const StayField& entry : fields) {
        // A field that would run past the fourth place starts a new row. In the group form the
        // remark needs four places and arrives at place 13: 13 % 4 + 4 exceeds 4, so 3 is added
        // and it begins at place 16, which is x 0 and y 80.
        if (place % places_in_a_row + entry.places > places_in_a_row)
            place += places_in_a_row - place % places_in_a_row;
        const int x = place % places_in_a_row * place_width;
        const int y = place / places_in_a_row * row_height;
        Element shown = entry.shown;
        if (entry.type.kind == Value::Kind::number) // amounts line up on the right
            shown.right();
        else
            shown.left();
        // The value fills what the label leaves of its places: two places give 2 * 188 - 56 = 320
        // pixels. One pixel above and one below keep the white boxes of neighbouring rows apart.
        layout.add(Band::detail,
                   {text_element(shown.name + "_t", entry.label).sized(9).right().at(x, y, label_width, row_height),
                    shown.sized(9).on(Qt::white).at(x + label_width, y + 1, entry.places * place_width - label_width,
                                                    entry.lines * row_height - 2)});
        layout.columns.push_back({shown.name, entry.type});
        names << shown.name;
        // A field of several lines skips the rows below it as well: four places on two lines add 4
        // + 4 = 8, so the next field starts under it.
        place += entry.places + (entry.lines - 1) * places_in_a_row;
    }
    // The names are joined in the order in which the columns were added, so the selected values
    // meet their columns.
    layout.query = "select " + names.join(", ") + " from qovu_in where iden = :iden";
    return layout;
}

} // namespace

Result<Occupancy, Outcome> occupancy_of(Connection& database, const QString& room_code)
{
    // A missing out_flag counts as not having left. Since the numbers are distinct, the size of
    // the list counts stays, not rows of the room.
    const auto of_groups = stays_found_by(
        database,
        "select distinct in_iden from qovu_in_any_house where house_code = :room and coalesce(out_flag, 'no') = 'no'",
        room_code);
    if (!of_groups)
        return of_groups.error();
    // A group goes before a single guest: once one is found, qovu_in is not asked by room at all.
    if (!of_groups->empty())
        return Occupancy{true, *of_groups};
    const auto single = stays_found_by(database, "select iden from qovu_in where house_code = :room", room_code);
    if (!single)
        return single.error();
    return Occupancy{false, *single};
}

Result<bool, Outcome> is_billing_stopped(Connection& database, std::int64_t stay)
{
    const RowOutcome flag = database.select_row("select on_off_flag from qovu_in where iden = :stay", {{"stay", stay}});
    if (flag.failed())
        return Outcome(flag);
    return flag.value() == "off";
}

Layout dw_jf_house_list()
{
    // A room whose layer is not found drops out of the list, while one without a known type stays,
    // with the type empty. The columns follow the order of the select list, under names of their
    // own.
    Layout layout{
        .query = R"(
            select h.code, h.house_no, t.type_name, h.price
            from qovu_house h
            join layer l on l.code = h.layer
            left join qovu_house_type t on t.type_code = h.type_code
            where h.display = '1' order by h.house_no, h.code)",
        .columns = {{"qovu_house_code"},
                    {"qovu_house_house_no"},
                    {"qovu_house_type_type_name"},
                    {"qovu_house_price", ColumnType::money()}},
        .read_only = true,
    };
    // The price is as wide as the widest that a room takes, "-100000000000.00".
    layout.add_columns({{"房号", 64, field("qovu_house_house_no")},
                        {"类型", 96, field("qovu_house_type_type_name")},
                        {"价格", 72, field("qovu_house_price").format_as("#.00")}});
    return layout;
}

Layout dw_jf_any_display()
{
    const ColumnType money = ColumnType::money();
    return stay_form({
        {"团会名称", ColumnType::text(20), field("name"), 2},
        {"团体类别", ColumnType::text(20), field("kr_type")},
        {"团体人数", ColumnType::decimal(2, 12), field("person_number").format_as("[general]")},
        {"折扣", money, field("dz").format_as("[general]")},
        {"入住时间", ColumnType::time(), field("in_date").format_as("yyyy.mm.dd hh:mm")},
        {"退房时间", ColumnType::time(), field("out_date").format_as("yyyy.mm.dd hh:mm")},
        {"国籍", ColumnType::text(20), field("jg")},
        {"来源地", ColumnType::text(100), field("come_address")},
        {"总房价", money, field("house_je")},
        {"服务费", money, field("server_je")},
        {"附加费", money, field("addtion_je")},
        {"加床费", money, field("add_bed_je").format_as("#.00")},
        {"备注", ColumnType::text(100), field("remark"), 4, 2},
    });
}

Layout dw_jf_single_display()
{
    const ColumnType money = ColumnType::money();
    // The guest type draws its list from dw_velmora_gl_single_display, so the columns code and
    // name there must keep their names.
    return stay_form({
        {"房号", ColumnType::text(10), field("house_code")},
        {"名称", ColumnType::text(20), field("name"), 2},
        {"入住类型", ColumnType::text(20), field("kr_type").drop_down("dw_velmora_gl_single_display", "name", "code")},
        {"身份证号", ColumnType::text(20), field("sfz_no")},
        {"房费", money, field("house_je").format_as("#.00")},
        {"服务费", money, field("server_je")},
        {"附加费", money, field("addtion_je")},
        {"加床费", money, field("add_bed_je")},
        {"入住日期", ColumnType::time(), field("in_date").format_as("yyyy-mm-dd")},
        {"退房日期", ColumnType::time(), field("out_date").format_as("yyyy-mm-dd")},
    });
}

Layout dw_velmora_gl_single_display()
{
    Layout layout{.query = "select code, name from kr_type order by code", .columns = {{"code"}, {"name"}}};
    layout.add_columns({{"Code", 80, field("code")}, {"Name", 120, field("name")}});
    return layout;
}
