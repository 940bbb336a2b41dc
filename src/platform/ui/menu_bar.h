#pragma once

#include <QMenuBar>

/// The frame's menu bar, whose groups the keys walk from end to end.
///
/// A group whose items are all hidden has no drop-down (see FrameWindow::fit_drop_downs). Qt highlights such a group
/// when the arrow keys or the mouse reach it, but leaves the keys with the sheet below, where they can neither walk
/// on nor leave the bar; and it drops the highlight when the pointer leaves the bar. This bar takes the keys then,
/// as after Alt alone, so that Left and Right step on from the group and Escape leaves the bar. F10 does what Alt
/// alone does, and the group that the keys are on is highlighted as one that is dropped down.
class MenuBar : public QMenuBar {
public:
    MenuBar();

protected:
    bool event(QEvent* event) override;
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    /// Whether a group without a drop-down is highlighted.
    bool is_on_an_empty_group() const;
    /// Brings the keys into the bar, or out of it when they are in it.
    void press_alt_alone();
    /// Ends the highlight and gives the keys back to where they came from.
    void press_escape();
};
