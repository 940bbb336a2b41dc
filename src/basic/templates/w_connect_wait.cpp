/*
 * Builds a borderless popup that leaves the focus where it is, with a label over a progress bar.
 * On opening it centres itself and moves the bar on by 5 × 15 = 75.
 */
#include "basic/templates/w_connect_wait.h"

#include "platform/ui/arrange.h"

w_connect_wait::w_connect_wait()
{
    set_kind(Kind::popup);
    open_without_focus();
    remove_border();
    set_size(978, 316);
    auto* edge = new QFrame;
    edge->setFrameStyle(QFrame::StyledPanel);
    holding(edge, across({gap(), down({gap(), st_1, uo_1, gap()}), gap()}));
    setLayout(flush(down({edge})));

    open += [this] {
        uo_1->uf_setwidth(800);
        wf_center();
        wf_setpross();
    };
}

void w_connect_wait::wf_setpross()
{
    // Each step is painted at once, since the loop gives queued paint events no chance to run.
    for (int step = 0; step < 5; ++step) {
        uo_1->uf_move(uo_1->iintpercent + 15);
        repaint();
    }
}
