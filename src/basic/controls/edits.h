#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/mask_edit.h"

/// The standard one-line edit. Enter does only what its window gives it to do, and typing stops at its right edge.
class u_singleedit : public LineEdit {
public:
    u_singleedit();
};

/// The standard masked field.
class u_editmask : public MaskEdit {
public:
    using MaskEdit::MaskEdit;
};
