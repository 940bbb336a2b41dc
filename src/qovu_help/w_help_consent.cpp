/*
 * Lays out the licence window: picture and titles above a red line, the warning and the closing
 * button below it.
 */
#include "qovu_help/w_help_consent.h"

#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

namespace {

QLayout* padded(QLayout* layout)
{
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    return layout;
}

} // namespace

w_help_consent::w_help_consent() : win_response("许可协议", 2267, 1120)
{
    ln_1->setFrameShadow(QFrame::Plain);
    ln_1->setLineWidth(2);
    set_text_color(ln_1, Qt::red);
    // The width of the word that opens the first warning line, measured in that label's font, so
    // that the other two lines start under its text.
    const int indent = st_3->fontMetrics().horizontalAdvance("警告：");
    st_4->setIndent(indent);
    st_5->setIndent(indent);
    setLayout(flush(down({padded(across({framed(phl_1, 462, 356), gap(), grow(down({st_1, st_2, st_6}), 20)})), ln_1,
                          grow(padded(down({st_3, st_4, st_5, gap(), across({gap(), cb_1})})))})));
    cb_1->clicked += [this] { close(); };
}
