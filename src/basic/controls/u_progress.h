#pragma once

#include "platform/grid/grid.h"

/// A horizontal progress bar with its percentage written over it.
class u_progress : public Composite {
public:
    u_progress();

    int iintpercent = 0; ///< the percentage shown

    /// Makes the bar this many layout units wide, and the control 50 more. The filled part follows at the next move.
    void uf_setwidth(int intwidth);
    /// Shows a percentage, limited to 0 to 100. From 48 on the filled part reaches the text, which turns white.
    void uf_move(int intprogressparm);

    // An invalid colour is transparent.
    void uf_change_back_color(const QColor& color) { dw_1->object("st_back").background = color; }
    void uf_change_move_color(const QColor& color) { dw_1->object("st_move").background = color; }
    void uf_change_text_color(const QColor& color) { dw_1->object("st_text").color = color; }

private:
    Grid* dw_1 = add<Grid>("dw_1", "d_progress"); // draws the bar
};

/// The bar's parts: `st_back` the track, `st_move` the filled part, `st_text` the percentage.
Layout d_progress();
