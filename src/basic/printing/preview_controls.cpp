/*
 * Lays out the zoom, ruler, preview and scale controls and writes each change straight into the
 * grid's print settings. A zoom may come from a radio button, the text box or the scroll bar's
 * arrows; all three pass through zoom_to(), which drops values that are not valid. The scale
 * buttons are separate: read_scale() ticks the one that matches the grid, and write_scale() stores
 * the ticked one.
 */
#include "basic/printing/preview_controls.h"

#include "platform/ui/arrange.h"

// Keeps a reference, so the grid must not be null and must outlive these controls.
PreviewControls::PreviewControls(Grid* grid) : m_grid(*grid)
{
    setLayout(flush(across({
        holding(gb_7,
                across({m_zooms[50], m_zooms[100], m_zooms[150], m_zooms[200], sle_1, vsb_1, cbx_rule, cb_preview})),
        holding(gb_6, in_rows({{m_scales[50], m_scales[100]}, {m_scales[150], m_scales[200]}})),
    })));
    // Shown before the handlers are attached, so opening the controls does not change the grid's
    // zoom.
    m_zooms[100]->setChecked(true);
    sle_1->setText("100");

    for (const auto& [per_cent, button] : m_zooms) {
        button->clicked += [this, zoom = per_cent] {
            zoom_to(zoom);
            sle_1->setText(QString::number(zoom));
        };
    }
    for (const auto& [per_cent, button] : m_scales)
        button->clicked += [this] { write_scale(); };
    sle_1->change += [this] {
        // Numbers from 1000 up are ignored here, before zoom_to() applies its own check.
        if (const std::int64_t typed = Value(sle_1->text()).integer(); typed < 1000)
            zoom_to(typed);
    };
    connect(vsb_1, &QScrollBar::actionTriggered, this, [this](int action) {
        // Only the arrows count; dragging the thumb or paging changes nothing.
        if (action == QScrollBar::SliderSingleStepAdd || action == QScrollBar::SliderSingleStepSub)
            dispatch([&] { step_zoom(action == QScrollBar::SliderSingleStepAdd ? 1 : -1); });
    });
    cbx_rule->clicked += [this] { m_grid.print_settings().rulers = cbx_rule->isChecked(); };
    cb_preview->clicked += [this] { toggle_preview(); };
}

PreviewControls::Steps PreviewControls::add_steps(const QString& name_prefix)
{
    Steps steps;
    for (const int per_cent : {50, 100, 150, 200}) {
        const QString number = QString::number(per_cent);
        steps[per_cent] = add<RadioButton>(qPrintable(name_prefix + number), number + '%');
    }
    return steps;
}

void PreviewControls::read_scale()
{
    // A scale that is not on offer leaves the buttons as they are.
    if (const auto step = m_scales.find(m_grid.definition().print.scale); step != m_scales.end())
        step->second->setChecked(true);
}

void PreviewControls::write_scale()
{
    for (const auto& [per_cent, button] : m_scales) {
        if (button->isChecked())
            m_grid.print_settings().scale = per_cent;
    }
}

void PreviewControls::zoom_to(std::int64_t per_cent)
{
    if (PrintSettings::is_zoom(per_cent))
        m_grid.print_settings().preview_zoom = static_cast<int>(per_cent);
}

void PreviewControls::step_zoom(int step)
{
    vsb_1->setFocus();
    // Text that is not a number counts as 0, and the result never drops below 0: 100 steps to 101
    // or 99, and 0 stepped down stays 0.
    const int per_cent = static_cast<int>(std::max(sle_1->text().toInt() + std::int64_t{step}, std::int64_t{0}));
    sle_1->setText(QString::number(per_cent));
    zoom_to(per_cent);
}

void PreviewControls::toggle_preview()
{
    // The caption is the state: "预览" means that the preview is off. Changing that text means
    // changing it here, at the button's creation and in the last line together.
    const bool turns_on = cb_preview->text() == "预览";
    if (turns_on) {
        m_grid.print_settings().rulers = cbx_rule->isChecked();
        // Takes the zoom from the ticked radio button, not from the text box.
        for (const auto& [per_cent, button] : m_zooms) {
            if (button->isChecked())
                zoom_to(per_cent);
        }
    }
    m_grid.print_settings().preview = turns_on;
    cb_preview->setText(turns_on ? "取消预览" : "预览");
}
