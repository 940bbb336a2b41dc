/*
 * Asks for an operator through a single drop-down cell and leaves the answer in the global message
 * text. `m_confirmed` is null until the confirm button copies the cell into it, and `closequery`
 * turns null into "*", so closing without a confirmation counts as a cancel. The two layouts at
 * the end describe the cell and the list that drops from it.
 */
#include "basic/work_log/w_7_1_find_log.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"

w_7_1_find_log::w_7_1_find_log()
{
    setWindowTitle("查询条件");
    set_kind(Kind::modal);
    set_size(1280, 560);
    setLayout(down({grow(holding(gb_1, across({gap(), st_1, dw_1, gap()}))), across({gap(), cb_1, cb_2})}));
    set_tab_order({dw_1, cb_1});
    dw_1->setFrameShape(QFrame::NoFrame);
    dw_1->setFixedSize(164, 30);

    // This drops the handlers added so far, among them the move to the corner from `w_center`, so
    // it must come before the dialog adds its own.
    open.clear(); // a dialog stays in the middle of the screen
    open += [this] {
        offer_operators();
        cb_1->setFocus();
    };
    cb_1->clicked += [this] {
        // The choice must be stored before close(), because `closequery` builds the answer from
        // it.
        m_confirmed = dw_1->value(1, "str_employ");
        close();
    };
    closequery += [this] { globals().message.text = m_confirmed.is_null() ? "*" : m_confirmed.text(); };
}

void w_7_1_find_log::offer_operators()
{
    // The one row starts with `everybody`, so confirming at once asks for the whole log.
    dw_1->load({{everybody}});
    RowSet* operators = dw_1->child("str_employ");
    // The query of the drop-down yields only ids from `user_password`, so this entry is put in
    // front of them by hand.
    operators->set_value(operators->insert_row(1), "userid", everybody);
}

Layout dw_7_1_find_employ()
{
    // The layout has no query; its row comes from offer_operators().
    Layout layout{.style = Layout::Style::banded,
                  .columns = {{"str_employ", ColumnType::text(20)}},
                  .background = QPalette().window().color()};
    layout.add(Band::detail, {field("str_employ")
                                  .drop_down("ddw_7_1_find_employ", "userid", "userid")
                                  .with_arrow()
                                  .editable(10)
                                  .on(Qt::white)
                                  .bordered()
                                  .at(1, 2, 160)});
    return layout;
}

Layout ddw_7_1_find_employ()
{
    Layout layout{.query = "select userid from user_password order by userid",
                  .columns = {{"userid", ColumnType::text(10)}},
                  .read_only = true};
    layout.add_columns({{"", 160, field("userid")}});
    return layout;
}
