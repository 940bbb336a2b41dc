#include "basic/controls/ue_plat_text.h"

#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

ue_plat_text::ue_plat_text(QString caption) : str_text(std::move(caption))
{
    st_1->setAttribute(Qt::WA_TransparentForMouseEvents);
    st_1->setAlignment(Qt::AlignCenter);
    setLayout(down({st_1}));
    layout()->setContentsMargins(8, 4, 8, 4);
    constructor += [this] { init_set(); };
}

void ue_plat_text::init_set()
{
    st_1->setText(str_text);
    raise();
    of_highlight(Look::flat);
}

QSize ue_plat_text::sizeHint() const
{
    return FlatButton::sizeHint().expandedTo(size_of_units(343, 112));
}
