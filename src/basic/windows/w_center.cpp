#include "basic/windows/w_center.h"

#include "platform/grid/row_set.h"

w_center::w_center()
{
    set_kind(Kind::sheet);
    setWindowTitle("基础窗口");
    set_size(3575, 1996);
    open += [this] { move_to({0, 0}); };
    cancel_retrieve_event += [this] { cancel_retrieve = false; };
}

void w_center::wf_set_init(const RowSet& grid)
{
    str_column.clear();
    column_type.clear();
    column_text.clear();
    for (const Column& column : grid.definition().columns) {
        const Element* heading = grid.definition().find(column.name + "_t");
        str_column << column.name;
        column_type.push_back(column.type);
        column_text << (heading ? heading->text : QString());
    }
    lngcnt = static_cast<int>(str_column.size());
    str_visible.fill("0", lngcnt);
}
