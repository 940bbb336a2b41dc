#pragma once

#include "basic/controls/flat_button.h"
#include "platform/ui/controls.h"

/// A flat button with a caption and no picture.
class ue_plat_text : public FlatButton {
public:
    explicit ue_plat_text(QString caption = {});

    QString str_text; ///< the caption

    /// Shows `str_text`. The `constructor` event calls it.
    void init_set();

    QSize sizeHint() const override;

private:
    Label* st_1 = add<Label>("st_1"); // the caption
};
