#include "basic/dialogs/w_shijian.h"

#include "platform/ui/dialogs.h"

w_shijian::w_shijian()
{
    setWindowTitle("查询");
    set_size(1458, 560);
    arrange("查询条件", across({dw_1}), cb_2);
    set_tab_order({dw_1, cb_2, cb_close});
    dw_1->setFrameShape(QFrame::NoFrame);
    dw_1->setFixedSize(300, 32);

    dw_1->pre_open_set_intial += [this] { dw_1->lng_select = u_mydatawindow::Selection::none; };
    open += [this] {
        const DateTime today = server_date();
        dw_1->load({{today, today}});
    };
    cb_2->clicked += [this] { confirm(); };
}

void w_shijian::confirm()
{
    dw_1->accept_text(); // a date that is refused leaves the previous one
    const QString start = date_answer(dw_1->value(1, "datstart"));
    const QString end = date_answer(dw_1->value(1, "datend"));
    if (start.isEmpty())
        tell("提示", "请输入正确的开始时间");
    else if (end.isEmpty())
        tell("提示", "请输入正确的结束时间");
    else
        answer(start + end);
}

Layout dw_shijian_out()
{
    Layout layout{.style = Layout::Style::banded,
                  .columns = {{"datstart", ColumnType::time()}, {"datend", ColumnType::time()}},
                  .background = QPalette().window().color()};
    const auto date = [](const QString& column) { return field(column).masked("yyyy-mm-dd").bordered().on(Qt::white); };
    layout.add(Band::detail,
               {text_element("t_1", "起：").right().at(0, 3, 38), date("datstart").editable(10).at(38, 3, 104),
                text_element("t_2", "止：").right().at(150, 3, 38), date("datend").editable(20).at(188, 3, 104)});
    return layout;
}
