#pragma once

#include "platform/grid/grid.h"
#include "platform/ui/controls.h"

#include <QScrollBar>

/// The preview, zoom, ruler and scale controls of the quick print settings. Each changes the grid at once.
class PreviewControls : public Composite {
public:
    explicit PreviewControls(Grid* grid);

    /// Ticks the grid's print scale, where it is one of those on offer.
    void read_scale();
    void write_scale();

private:
    /// Radio buttons by the per cent that they stand for.
    using Steps = std::map<int, RadioButton*>;

    Steps add_steps(const QString& name_prefix);
    void zoom_to(std::int64_t per_cent);
    void step_zoom(int step);
    void toggle_preview();

    Grid& m_grid;
    GroupBox* gb_7 = add<GroupBox>("gb_7", "打印预览/缩放因子");
    Steps m_zooms = add_steps("rb_");
    LineEdit* sle_1 = add<LineEdit>("sle_1");                // the zoom in per cent
    QScrollBar* vsb_1 = add<ControlOf<QScrollBar>>("vsb_1"); // its arrows: down raises it
    CheckBox* cbx_rule = add<CheckBox>("cbx_rule", "标尺");
    Button* cb_preview = add<Button>("cb_preview", "预览");
    GroupBox* gb_6 = add<GroupBox>("gb_6", "放大/缩小比例");
    Steps m_scales = add_steps("rb_size_");
};
