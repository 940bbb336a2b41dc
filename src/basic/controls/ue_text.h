#pragma once

#include "basic/controls/flat_button.h"
#include "platform/ui/controls.h"

/// A flat toolbar button: a picture with a caption under it.
class ue_text : public FlatButton {
public:
    explicit ue_text(QString caption = {}, QString picture = {});

    QString str_text; ///< the caption
    QString str_file; ///< the picture's name

    /// Shows `str_text` and `str_file`. The `constructor` event calls it.
    void init_set();

private:
    Picture* p_1 = add<Picture>("p_1");
    Label* st_1 = add<Label>("st_1"); // the caption
};
