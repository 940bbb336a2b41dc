#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/look.h"

/// The bar between two panes. The window that places it does the dragging, in `mousemove` and `buttonup`.
class SplitterBar : public Label {
public:
    Event<Mouse> buttonup{this, "buttonup"}; ///< the left button was released

    QColor il_hiddencolor = color_of(1); ///< the bar's colour while it is not dragged
    int ii_barthickness = 15;            ///< in layout units
    int ii_windowborder = 5;             ///< the width of the window's border, in layout units

    // Hooks for a descendant that lays out the bar, and the panes beside it, by itself.
    virtual int wf_resizebar() { return 1; }
    virtual int wf_resizepanel() { return 1; }

protected:
    /// The size is in layout units.
    SplitterBar(const QString& tag, int width, int height)
    {
        setAccessibleName(tag);
        resize(size_of_units(width, height));
        set_background(this, Qt::black);
        lbuttonup += [this](Mouse mouse) { buttonup(mouse); };
    }
};
