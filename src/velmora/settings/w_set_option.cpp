/*
 * Shows options of table_option on the pages of tab_1 and stores those of the page in front. load
 * reads the options outside the required fields; load_required_fields fills lb_2 and lb_3 whenever
 * a movement is picked in ddlb_1. Each of the two keeps a flag that tells whether its reading
 * succeeded, and while that flag is false, applying reads again and stores nothing. apply picks
 * the page by its object name, and the changes go through store, which also tells the operator how
 * it went.
 */
#include "velmora/settings/w_set_option.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"

namespace {

constexpr int shown_pages = 3;

/// The kinds of stock movement, and the fields that can be required for each.
const std::map<QString, QStringList> candidate_fields{
    {"外购入库", {"有效日期", "生产批号", "生产单位", "大包装", "购入单价", "定单号", "入库日期", "送货单位"}},
    {"调拨入库", {}},
    {"加盟店还贷入库", {"有效日期", "生产批号", "生产单位", "包装", "还贷价格", "还贷日期", "加盟店"}},
    {"外来加工入库", {"有效日期", "入库价格", "包装", "入库日期", "单位编码"}},
    {"销售出库", {"出库日期", "出库单位"}},
    {"外来加工出库", {"价格", "出库日期", "单位编码"}},
    {"库房还贷出库", {"价格", "出库日期", "还贷单位"}},
    {"调拨出库", {"领料人", "票据号", "日期"}},
};

} // namespace

w_set_option::w_set_option()
{
    setWindowTitle("系统选项设置");
    set_size(2240, 1328);
    arrange_pages();
    setLayout(down({grow(tab_1), across({gap(), cb_1, cb_2, cb_3})}));
    set_font_size(cb_2, 10);

    open += [this] { load(); };
    ddlb_1->selectionchanged += [this] { load_required_fields(); };
    // The two lists feed each other, so selecting a name in either one moves it across.
    move_on_selection(lb_2, lb_3);
    move_on_selection(lb_3, lb_2);
    cb_3->clicked += [this] { apply(); };
    cb_1->clicked += [this] {
        if (apply())
            close();
    };
}

void w_set_option::arrange_pages()
{
    const auto label = [this](const char* name, const char* text) { return add<Label>(name, text); };
    const auto box = [this](const char* name, const char* caption, const std::vector<Place>& content) {
        return holding(add<GroupBox>(name, caption), down(content));
    };
    const auto page = [this](const char* name, const char* caption, QLayout* content) {
        tab_1->add_page(name, caption)->setLayout(content);
    };
    auto* lb_1 = add<ListBox>("lb_1");
    for (const auto& [movement, fields] : candidate_fields) {
        // The movements offered are the keys of candidate_fields, so the lookup with at() in
        // load_required_fields finds each of them.
        ddlb_1->add_sorted(movement);
        lb_1->add_sorted(movement);
    }
    for (u_editmask* number : {em_2, em_3, em_4})
        number->setAlignment(Qt::AlignCenter);
    // Right to left puts the tick box after its text.
    cbx_1->setLayoutDirection(Qt::RightToLeft);

    page("tabpage_7", "打折设置",
         down({in_rows({{label("st_5", "个体打折："), em_2, gap()}, {label("st_4", "团体打折："), em_3}}), gap()}));
    page("tabpage_8", "入住天数设置",
         down({across({label("st_6", "入住初始设置天数："), em_4, gap()}),
               box("gb_5", "其它选项",
                   {add<CheckBox>("cbx_5", "允许使用服务费"), add<CheckBox>("cbx_6", "允许使用附加费用")}),
               gap()}));
    page("tabpage_6", "删除选项", down({box("gb_4", "删除选项", {cbx_4}), gap()}));
    page("tabpage_1", "必输项", in_rows({{ddlb_1, label("st_3", "必输入的项目")}, {lb_2, lb_3}}));
    page(
        "tabpage_2", "数量",
        across({lb_1, box("gb_1", "数量输入正负",
                          {add<RadioButton>("rb_1", "只允许为正数"), add<RadioButton>("rb_2", "允许为负数"), gap()})}));
    // The field stands borderless between two grey labels, so that the line reads as one sentence.
    Label* before = label("st_1", "设置物品前");
    Label* after = label("st_2", "位归类统计");
    before->setEnabled(false);
    after->setEnabled(false);
    em_1->setFrame(false);
    page("tabpage_3", "物品归类标记", down({across({before, em_1, after, gap()}), gap()}));
    page("tabpage_4", "发出选项", down({box("gb_2", "发出选项", {across({cbx_1, gap()})}), gap()}));
    page("tabpage_5", "报警设置", down({box("gb_3", "报警选项", {cbx_2, cbx_3}), gap()}));
    page("tabpage_9", "高级选项", down({}));
    // Runs once all pages are there, since the index follows the order of the page calls above:
    // tabpage_7, tabpage_8 and tabpage_6 at 0 to 2 stay visible. The controls of the hidden pages
    // exist all the same, and load goes on filling them.
    for (int index = shown_pages; index < tab_1->count(); ++index)
        tab_1->setTabVisible(index, false);
    set_tab_order({tab_1, em_2, em_3, em_4, cbx_4, ddlb_1, lb_2, lb_3, em_1, cbx_1, cbx_2, cbx_3, cb_1, cb_3, cb_2});
}

void w_set_option::load()
{
    // Cleared first, so that a return halfway leaves the dialog unable to store what it shows.
    m_options_read = false;
    // A row that holds null counts here, so no second row is inserted beside it.
    const RowOutcome category = load_option(sqlca(), "物品归类标记", "0", true);
    if (!category)
        return tell("提示", "失败1");
    em_1->set_text(category.value().text());

    // Loads one option and passes its text to the given control; the answer tells whether it could
    // be read, and on failure the control keeps its content.
    const auto show = [](const QString& key, const QString& initial, const std::function<void(const QString&)>& in) {
        const RowOutcome option = load_option(sqlca(), key, initial);
        if (option)
            in(option.value().text());
        return static_cast<bool>(option);
    };
    const auto text_in = [](MaskEdit* edit) { return [edit](const QString& text) { edit->set_text(text); }; };
    const auto tick_in = [](CheckBox* box, const QString& ticked) {
        return [box, ticked](const QString& text) { box->setChecked(text == ticked); };
    };
    const RowOutcome stock_alarm = read_option(sqlca(), "kc_bj");
    const RowOutcome ticket_alarm = read_option(sqlca(), "ph_bj");
    // A missing alarm option is no failure: read_option adds no row for it, and its box is merely
    // left unticked.
    const bool alarms_read = !stock_alarm.failed() && !ticket_alarm.failed();
    if (alarms_read) {
        cbx_2->setChecked(stock_alarm.value() == "true");
        cbx_3->setChecked(ticket_alarm.value() == "true");
    }
    // The chain stops at the first option that fails, so the controls after it keep their content.
    // The alarms were read before it and count last.
    if (!show("发出选项", "0", tick_in(cbx_1, "1")) || !show("base_data", "yes", tick_in(cbx_4, "yes")) ||
        !show("single_dz", "1", text_in(em_2)) || !show("any_dz", "1", text_in(em_3)) ||
        !show("in_days", "1", text_in(em_4)) || !alarms_read)
        return tell("提示", "失败2");
    m_options_read = true;
}

void w_set_option::load_required_fields()
{
    // Emptied before the read, so that a failure leaves no names of the movement chosen earlier.
    lb_2->clear();
    lb_3->clear();
    // The movement's name is itself the key of the option.
    const RowOutcome stored = read_option(sqlca(), ddlb_1->currentText());
    m_required_fields_read = !stored.failed();
    if (!m_required_fields_read)
        return tell("提示", "失败2"); // and both lists stay empty, with nothing to move
    QStringList optional = candidate_fields.at(ddlb_1->currentText());
    // "领料人,日期," splits into two names and an empty part, which is then removed. An option without
    // text still gives one empty part, so there is something to remove and the list ends up empty.
    QStringList required = stored.value().text().split(',');
    required.removeLast(); // every name ends in a comma
    // An empty name would match the first candidate below, since every text starts with the empty
    // one.
    required.removeAll(QString());
    for (const QString& name : required) {
        // A stored name also matches a field that merely begins with it: 入库 would take 入库价格 off
        // the optional list. The required list shows the name as stored, even when no field
        // matches, so it is kept the next time the page is applied.
        const auto found = std::ranges::find_if(optional, [&](const QString& field) { return field.startsWith(name); });
        if (found != optional.end())
            optional.erase(found);
        lb_3->add_sorted(name);
    }
    for (const QString& name : optional)
        lb_2->add_sorted(name);
}

void w_set_option::move_on_selection(ListBox* from, ListBox* to)
{
    const auto move = [from, to] {
        // Copied first, because clearing the selection below would leave nothing to move.
        const QList<QListWidgetItem*> selected = from->selectedItems();
        from->select(0);
        from->clearSelection();
        for (const QListWidgetItem* item : selected) {
            to->add_sorted(item->text());
            // Deleting a QListWidgetItem also takes it out of its list, so its text has to be
            // added to the other one before.
            delete item;
        }
    };
    // Later, since the list is still busy with the item.
    connect(from, &QListWidget::itemSelectionChanged, this, [from, move] {
        // Clearing the selection in move raises this signal again; the check keeps that from
        // posting another move.
        if (!from->selectedItems().isEmpty())
            Application::post(from, move);
    });
}

bool w_set_option::store(const std::vector<OptionChange>& changes, const QString& success)
{
    const std::optional<QString> failure = store_options(sqlca(), changes);
    // One message either way: the failed change's own text, or the caller's text for success.
    tell("提示", failure.value_or(success));
    return !failure;
}

bool w_set_option::apply()
{
    const QString page = tab_1->currentWidget()->objectName();
    const auto truth = [](const CheckBox* box) { return box->isChecked() ? "true" : "false"; };
    // Comes before the check of m_options_read, since this page has a flag of its own and can be
    // stored even when the other options could not be read.
    if (page == "tabpage_1")
        return apply_required_fields();
    // Options that could not be read are read again, in place of storing over them what the page shows instead.
    if (!m_options_read) {
        load();
        // False keeps the dialog open under cb_1, so the operator sees the values just read before
        // applying them.
        return false;
    }
    if (page == "tabpage_7")
        apply_discounts();
    else if (page == "tabpage_8")
        apply_stay_days();
    else if (page == "tabpage_6")
        apply_delete_option();
    else if (page == "tabpage_3")
        store({{"物品归类标记", em_1->text(), "插入物品归类标记失败", "设置物品归类标记失败"}}, "设置物品归类标记成功");
    else if (page == "tabpage_4")
        store({{"发出选项", cbx_1->isChecked() ? "1" : "0", "设置发出选项失败", "设置发出选项失败"}}, "设置成功");
    else if (page == "tabpage_5")
        store({{"kc_bj", truth(cbx_2), "插入库存报警设置标记失败", "设置报警标记失败!"},
               {"ph_bj", truth(cbx_3), "插入票号报警设置标记失败", "设置报警标记失败!"}},
              "设置报警标记成功!");
    // True means only that the options had been read before, not that they were stored; a failure
    // has been told by then, and cb_1 closes the dialog all the same.
    return true;
}

void w_set_option::apply_discounts()
{
    const auto apply_one = [](const MaskEdit* edit, const QString& key, const QString& whose, const QString& failure) {
        // The number is tested and not the text, so 0.00 is refused as well.
        if (!edit->value().number().is_zero())
            return store({{key, edit->text(), "失败7", failure}}, "设置基础数据" + whose + "打折成功!");
        tell("提示", whose + "打折不能为空!");
        return false;
    };
    // The two discounts are committed one by one: the group's is tried only after the single
    // guest's is stored, and if it is refused, the first one remains.
    if (apply_one(em_2, "single_dz", "散客", "失败7.1"))
        apply_one(em_3, "any_dz", "团体", "失败7.2");
}

void w_set_option::apply_stay_days()
{
    // Only an empty text is refused; unlike a discount, 0 days can be stored.
    if (em_4->text().isEmpty())
        return tell("提示", "入住初始设置天数不能为空!");
    store({{"in_days", em_4->text(), "失败8", "失败8.1"}}, "设置入住初始天数成功!");
}

void w_set_option::apply_delete_option()
{
    const QString may_delete = cbx_4->isChecked() ? "yes" : "no";
    // The global follows only after the commit, so that the running program does not go by a
    // setting that the table lacks.
    if (store({{"base_data", may_delete, "失败6", "设置基础数据是否可删除失败!"}}, "设置基础数据是否可删除成功!"))
        globals().del_flag = may_delete;
}

bool w_set_option::apply_required_fields()
{
    // With no movement chosen there is nothing to store, and true lets cb_1 close the dialog.
    if (ddlb_1->position() == 0)
        return true;
    if (!m_required_fields_read) { // as options that could not be read
        load_required_fields();
        return false;
    }
    // Each name gets its comma, the last one too, as load_required_fields drops whatever follows
    // the last comma.
    QString names;
    for (const QString& name : lb_3->texts())
        names += name + ',';
    // The final true has the key's rows deleted first, so several old rows end up as one. An empty
    // list is stored as a row with empty text, and its failure has a text of its own.
    store({{ddlb_1->currentText(), names, "失败2", names.isEmpty() ? "失败4" : "失败3", true}}, "设置成功");
    return true;
}
