/*
 * Stores a report's print settings as a row of MyClass_print_report and lays a stored row over the
 * report's own values. Saving turns settings and paper into named arguments, locks the table,
 * updates or replaces the row, and hands the result to `conclude`. Reading judges the values
 * separately, so one unusable value does not spoil the rest. Both directions share the orientation
 * table and the rule that pmode 0 means default paper, and must change together.
 */
#include "basic/printing/saved_print_settings.h"

#include "basic/functions/gf_get_xh.h"

#include <algorithm>

namespace {

/// By their stored codes.
constexpr std::array orientations{Orientation::printer_default, Orientation::landscape, Orientation::portrait};

// The paper comes from `paper` alone; `settings.paper` is not stored. Orientation is stored as its
// index in `orientations`, so landscape becomes 1 and portrait 2, and reordering that array would
// change the meaning of saved rows.
Arguments row_of(const QString& report, const PrintSettings& settings, const StoredPaper& paper)
{
    const auto text = [](qint64 number) { return QString::number(number); };
    const bool is_default = paper.number == Paper::printer_default;
    return {{"report", report},
            Argument::untrimmed("width", is_default ? text(0) : paper.width),
            Argument::untrimmed("length", is_default ? text(0) : paper.length),
            {"orientation", text(std::ranges::find(orientations, settings.orientation) - orientations.begin())},
            {"papersize", text(paper.number)},
            {"pzoom", text(settings.scale)},
            {"pmode", text(is_default ? 0 : 1)},
            {"left1", text(settings.margins.left())},
            {"right1", text(settings.margins.right())},
            {"top1", text(settings.margins.top())},
            {"bottom1", text(settings.margins.bottom())}};
}

Outcome replace_rows(Connection& connection, Arguments row)
{
    // Fetched before the delete, so that a failure here leaves the old rows alone.
    const QString code = gf_get_xh();
    if (code.isEmpty())
        return Outcome::failure("无法取得记录编号");
    row.push_back({"code", code});
    if (Outcome cleared = connection.execute("delete from MyClass_print_report where datawindowname = :report", row);
        !cleared)
        return cleared;
    return connection.execute("insert into MyClass_print_report (code, datawindowname, width, length, orientation,"
                              " papersize, pzoom, pmode, left1, right1, top1, bottom1)"
                              " values (:code, :report, :width, :length, :orientation,"
                              " :papersize, :pzoom, :pmode, :left1, :right1, :top1, :bottom1)",
                              row);
}

Outcome write_row(Connection& connection, const Arguments& row)
{
    // Two workstations that save a report for the first time must not both insert.
    if (Outcome locked = connection.lock("MyClass_print_report"); !locked)
        return locked;
    const RowOutcome count =
        connection.select_row("select count(*) from MyClass_print_report where datawindowname = :report", row);
    if (!count)
        return count;
    // No row, or several under one name, goes through delete and insert: a count of 2 ends as one
    // row with a new code. A single row is updated in place and keeps its code.
    if (count.value().integer() != 1)
        return replace_rows(connection, row);
    return connection.execute("update MyClass_print_report set width = :width, length = :length,"
                              " orientation = :orientation, papersize = :papersize, pzoom = :pzoom, pmode = :pmode,"
                              " left1 = :left1, right1 = :right1, top1 = :top1, bottom1 = :bottom1"
                              " where datawindowname = :report",
                              row);
}

} // namespace

std::optional<SavedPrintSettings> read_print_settings(Connection& connection, const QString& report, PrintSettings own)
{
    // Follows the column order of the select below.
    enum Place : std::size_t { width, length, orientation, papersize, pzoom, pmode, left, right, top, bottom };
    const RowOutcome saved =
        connection.select_row("select width, length, orientation, papersize, pzoom, pmode, left1, right1, top1, bottom1"
                              " from MyClass_print_report where datawindowname = :report",
                              {{"report", report}});
    if (!saved)
        return std::nullopt;
    const auto number = [&](Place place, int otherwise) {
        // Text that is no number and negative numbers give way to `otherwise`, but a stored 0
        // counts.
        const int stored = whole_number_in(saved.value(place).text()).value_or(-1);
        return stored < 0 ? otherwise : stored;
    };
    // QMargins takes left, top, right, bottom, unlike the columns.
    own.margins = {number(left, own.margins.left()), number(top, own.margins.top()), number(right, own.margins.right()),
                   number(bottom, own.margins.bottom())};
    const bool uses_default_paper = saved.value(pmode).text() == "0";
    // Default paper wins over whatever papersize holds. Otherwise only a user-defined paper takes
    // the stored size, and an unusable papersize keeps the report's own paper.
    if (uses_default_paper)
        own.paper = {};
    else if (const int paper = number(papersize, -1); paper >= 0)
        own.paper = {paper, paper == Paper::user_defined ? QSize(number(width, 0), number(length, 0)) : QSize()};
    // An index past the table, such as 3, keeps the report's own orientation.
    if (const int code = number(orientation, -1); code >= 0 && code < std::ssize(orientations))
        own.orientation = orientations.at(code);
    if (const int zoom = number(pzoom, 0); PrintSettings::is_zoom(zoom))
        own.scale = zoom;
    return SavedPrintSettings{std::move(own), uses_default_paper};
}

Outcome save_print_settings(Connection& connection, const QString& report, const PrintSettings& settings,
                            const StoredPaper& paper)
{
    return connection.conclude(write_row(connection, row_of(report, settings, paper)));
}

std::optional<int> whole_number_in(const QString& text)
{
    const std::optional<Decimal> number = Decimal::parse(text.trimmed());
    if (!number)
        return std::nullopt;
    constexpr std::int64_t limit = 1'000'000'000; // beyond every setting, and leaves room for a step
    // Clamping before the cast keeps the value within int: 5000000000 becomes 1000000000.
    return static_cast<int>(std::clamp(number->to_integer().value_or(limit), -limit, limit));
}
