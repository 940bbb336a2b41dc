#pragma once

#include "basic/templates/code_table_sheet.h"

/// The code-table template with its buttons on the left. It adds and saves one row at a time, narrows the lookup
/// list to the typed prefix and scrolls it with the arrow keys. The entry layout also needs `code` and `id`.
class w_basic_up_down_left : public CodeTableSheet {
public:
    w_basic_up_down_left();

protected:
    void follow_column(const Cell& cell) override;

private:
    bool is_in_table_code() const { return dw_1->current_column() == "table_code"; }
    void narrow_lookup(const QString& prefix);
    void scroll_lookup(Key pressed);
    void add_entry();
    void save_entry();
    void go_to_code();
};
