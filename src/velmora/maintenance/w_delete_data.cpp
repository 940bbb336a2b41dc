#include "velmora/maintenance/w_delete_data.h"

#include "basic/globals.h"
#include "platform/database/backup.h"
#include "platform/ui/arrange.h"
#include "velmora/maintenance/stock_clearing.h"

w_delete_data::w_delete_data()
{
    setWindowTitle("数据删除");
    set_size(1500, 400);
    setLayout(across({gap(), cb_3, cb_1, cb_2, gap()}));
    // Deleting asks nothing, so a stray Enter must not find that button.
    open += [this] { cb_2->setFocus(); };
    cb_3->clicked += [this] { delete_stock(); };
    cb_1->clicked += [this] { truncate_log(); };
}

void w_delete_data::delete_stock()
{
    cb_3->setEnabled(false);
    show_box(clear_stock(sqlca()).value_or(MessageBox{"提示", "清空数据表成功"}));
    cb_3->setEnabled(true);
}

void w_delete_data::truncate_log()
{
    cb_1->setEnabled(false);
    const MessageBox question{"警告", "是否真的日志数据吗?", MessageBox::Icon::question, MessageBox::Buttons::yes_no,
                              2};
    if (show_box(question) == 1) {
        Application::show_wait_pointer();
        const Outcome truncated = checkpoint(sqlca());
        tell("提示", truncated ? QString("清空数据表成功") : QString("清日志失败,可能原因:" + truncated.error_text));
    }
    cb_1->setEnabled(true);
}
