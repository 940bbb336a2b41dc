#include "basic/windows/w_center.h"

#include "platform/grid/row_set.h"

w_center::w_center()
{
    set_kind(Kind::sheet);
    setWindowTitle("基础窗口");
    set_size(3575, 1996);
    open += [this] {
        if (!is_in_frame()) // a sheet opens where the frame's cascade puts it, so that it hides no other
            move_to({0, 0});
    };
    cancel_retrieve_event += [this] { cancel_retrieve = false; };
}

void w_center::wf_set_init(const RowSet& grid)
{
    // Entries past the new count keep what an earlier, wider grid left there; `lngcnt` says how many are valid.
    const auto set = [](auto& list, qsizetype index, auto value) {
        if (index < qsizetype(list.size()))
            list[index] = std::move(value);
        else
            list.push_back(std::move(value));
    };
    lngcnt = 0;
    for (const Column& column : grid.definition().columns) {
        const Element* heading = grid.definition().find(column.name + "_t");
        set(str_column, lngcnt, column.name);
        set(column_type, lngcnt, column.type);
        set(column_text, lngcnt, heading ? heading->text : QString());
        set(str_visible, lngcnt, QString("0"));
        ++lngcnt;
    }
}
