#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/n_horizontal.h"
#include "basic/windows/w_center.h"
#include "platform/grid/grid.h"

/// The SQL console: runs any one statement at once and for good, and shows the rows of a query.
class w_sql : public w_center {
public:
    w_sql();

    /// Ends the result grid where the bar has been dragged to.
    void wf_resizepanel() override;

private:
    void set_up_splitter();
    void drag_bar(Mouse mouse);
    void lower_letters();

    void run_statement();
    void run_query_only();
    Outcome run_query(const QString& sql);
    Outcome run_command(const QString& sql);

    Label* st_1 = add<Label>("st_1", "提示行："); // the number of rows
    Grid* dw_1 = add<Grid>("dw_1");               // the result
    n_horizontal* st_horizontal = add<n_horizontal>("st_horizontal");
    MultiLineEdit* mle_1 = add<MultiLineEdit>("mle_1"); // the statement
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "[&E]执行sql");
    Button* cb_1 = add<Button>("cb_1", "[&S]执行产生结果集");
    Label* st_2 = add<Label>("st_2", "提示：按F5执行");
    Button* cb_5 = add<Button>("cb_5", "[&S]保存sql语句");
    Button* cb_3 = add<Button>("cb_3", "[&P]打印记录集");
    u_myclosebutton* cb_4 = add<u_myclosebutton>("cb_4");
};
