/*
 * Builds the borderless popup that stands in the middle of the screen during a retrieval and
 * leaves the focus where it is. Its button does not stop anything itself: it raises
 * `cancel_retrieve_event` on the opener, which clears that sheet's `cancel_retrieve`.
 */
#include "basic/windows/w_process_bar.h"

#include "basic/windows/w_center.h"
#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

w_process_bar::w_process_bar()
{
    set_kind(Kind::popup);
    open_without_focus();
    remove_border();
    set_size(1143, 340);
    set_font_size(st_1, 11);
    set_text_color(st_1, QColor(0, 0, 128));
    st_1->setAlignment(Qt::AlignCenter);
    auto* edge = new QFrame;
    edge->setFrameStyle(QFrame::Panel | QFrame::Raised);
    edge->setLineWidth(2);
    setLayout(flush(down({holding(edge, down({grow(st_1), across({gap(), cb_1, gap()})}))})));

    open += [this] { center_on_screen(); };
    cb_1->keydown += [this](Key pressed) {
        if (pressed == Qt::Key_Return)
            cb_1->clicked();
    };
    cb_1->clicked += [this] {
        // With an opener that is not a `w_center`, or with none, the cast gives null and the click
        // has no effect here.
        if (auto* sheet = dynamic_cast<w_center*>(opener()))
            sheet->cancel_retrieve_event();
    };
}
