#include "basic/controls/ue_text.h"

#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

ue_text::ue_text(QString caption, QString picture) : str_text(std::move(caption)), str_file(std::move(picture))
{
    set_background(this, QColor(192, 192, 192));
    p_1->setFixedSize(24, 24);
    p_1->setAttribute(Qt::WA_TransparentForMouseEvents);
    st_1->setAttribute(Qt::WA_TransparentForMouseEvents);
    st_1->setAlignment(Qt::AlignCenter);
    setLayout(down({p_1, st_1}));
    layout()->setAlignment(p_1, Qt::AlignCenter);
    layout()->setContentsMargins(8, 4, 8, 3);
    layout()->setSpacing(1);
    constructor += [this] { init_set(); };
}

void ue_text::init_set()
{
    st_1->setText(str_text);
    p_1->set_picture(str_file);
    of_highlight(Look::flat);
}
