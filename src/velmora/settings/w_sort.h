#pragma once

#include "basic/controls/buttons.h"
#include "basic/windows/w_center_small.h"
#include "platform/grid/layout.h"

/// Lets the operator drag headings of the grid that it is opened with into a list. Closes with sort keys for that
/// grid, or with "no_str" when none was chosen.
class w_sort : public w_center_small {
public:
    w_sort();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void list_headings();
    void drop(ListBox* from, QPoint on_screen);
    QString sort_keys() const;

    RadioButton* rb_1 = add<RadioButton>("rb_1", "增序");
    RadioButton* rb_2 = add<RadioButton>("rb_2", "减序");
    ListBox* lb_1 = add<ListBox>("lb_1"); ///< all headings
    ListBox* lb_2 = add<ListBox>("lb_2"); ///< the chosen ones
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "确定");
    u_myclosebutton* cb_2 = add<u_myclosebutton>("cb_2");
    std::vector<Choice> m_columns; ///< heading and name
};

/// An empty dialog, kept for descendants.
class w_sort_funtion : public w_center_small {};
