#pragma once

#include "basic/controls/buttons.h"
#include "basic/windows/w_center_small.h"

/// Empties the suite's stock tables, or truncates the database's log.
class w_delete_data : public w_center_small {
public:
    w_delete_data();

private:
    void delete_stock();
    void truncate_log();

    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&D 删除");
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "清日志");
    u_myclosebutton* cb_2 = add<u_myclosebutton>("cb_2");
};
