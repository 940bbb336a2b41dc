/*
 * Runs a search in two grids: each edit in the condition row `dw_2` builds a new filter for the
 * rows retrieved into `dw_1`. The answer travels in the global message text. Only choosing a row
 * sets `blnpd`; while it is false, `closequery` writes "*" as the answer.
 */
#include "basic/templates/w_find_base.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

w_find_base::w_find_base()
{
    setWindowTitle("查找");
    set_size(2277, 1440);
    set_text_color(st_1, Qt::blue);
    dw_2->lng_select = u_mydatawindow::Selection::none;
    dw_2->setFrameShape(QFrame::NoFrame);
    dw_2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    dw_2->setMinimumSize(size_of_units(928, 284));
    setLayout(down({across({grow(holding(gb_1, dw_2), 2), down({gap(), cb_1, cb_2, cb_3}), grow(down({gap(), st_1}))}),
                    grow(holding(gb_2, dw_1))}));
    set_tab_order({dw_2, cb_1, cb_2, cb_3});

    open += [this] { start_afresh(); };
    closequery += [this] {
        if (!blnpd)
            globals().message.text = "*";
    };
    cb_1->clicked += [this] { choose_current_row(); };
    cb_2->clicked += [this] {
        // The filter goes as well, since start_afresh() empties the conditions it was built from.
        dw_1->set_filter({});
        start_afresh();
    };
    cb_3->clicked += [this] { close(); };
    dw_1->constructor += [this] {
        u_mydatawindow::dwf_redtext(*dw_1);
        u_mydatawindow::dwf_redxh(*dw_1);
    };
    // A double click goes through the button's event, so handlers that a descendant adds to the
    // button run too.
    dw_1->doubleclicked += [this] { cb_1->clicked(); };
    dw_2->editchanged += [this] { narrow_list(); };
}

void w_find_base::start_afresh()
{
    dw_1->retrieve();
    dw_2->reset();
    dw_2->insert_row();
    dw_2->setFocus();
}

void w_find_base::narrow_list()
{
    dw_2->accept_text();
    QStringList terms;
    Arguments patterns;
    for (const Column& column : dw_2->definition().columns) {
        const QString typed = dw_2->text(1, column.name);
        if (typed.isEmpty())
            continue;
        // With "ab" typed under a column `name`, the term is "(name like :name)" and its pattern
        // "%ab%". Two filled conditions must both hold; with none filled, the filter is empty, as
        // after a refresh.
        terms << QString("(%1 like :%1)").arg(column.name);
        patterns.push_back(Argument::untrimmed(column.name, QString('%' + typed + '%')));
    }
    dw_1->set_filter(terms.join(" and "), patterns);
}

void w_find_base::choose_current_row()
{
    const int row = dw_1->current_row();
    // Rows count from 1, so a smaller number means that no row is current, and the dialog closes
    // with "*".
    if (row < 1) {
        close();
        return;
    }
    const QString chosen = dw_1->text(row, istrcol);
    // This must be set before the window closes, or `closequery` would replace the chosen value
    // with "*".
    blnpd = true;
    close_with({chosen});
}
