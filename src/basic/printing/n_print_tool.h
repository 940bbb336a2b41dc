#pragma once

#include "platform/grid/grid.h"
#include "platform/ui/controls.h"

#include <QPointer>

class ue_text;

/// A row of print commands for one grid: print, preview, settings, zoom, orientation and paging.
class n_print_tool : public Composite {
public:
    n_print_tool();

    /// Directs every command to `dw` from now on. Answers 1, or 0 after a message when the grid has no layout.
    int ue_setprint_dw(Grid& dw);
    void ue_print();
    /// Opens the quick print settings, which work on a copy of the grid.
    void ue_printsetup();

private:
    ue_text* add_button(const char* name, const QString& caption, const QString& picture,
                        const std::function<void()>& command);
    void show_orientation(Orientation orientation);
    void turn_paper();
    void toggle_preview();
    void zoom_as_shown();

    QPointer<Grid> dw_print;        ///< the bound grid
    ue_text* uo_preview = nullptr;  ///< pressed in the preview
    ue_text* uo_vertical = nullptr; ///< pressed for portrait
    ue_text* uo_hzong = nullptr;    ///< pressed for landscape
    DropDownList* ddlb_1 = nullptr; ///< the zoom
};
