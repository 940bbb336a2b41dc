#pragma once

#include "basic/library.h"
#include "support/window_test.h"

/// The windows of goods and dishes over the sample venue.
class GoodsTest : public WindowTest {
protected:
    GoodsTest()
    {
        register_basic();
        load_sample_venue();
    }

    /// Types over a cell of the list.
    void retype(int row, const QString& column, const QString& text, const QString& list = "dw_1")
    {
        click(list, row, column);
        press(Qt::Key_A, Qt::ControlModifier);
        type(text);
    }

    void save_expecting(const QString& text, const QString& title = "提示")
    {
        expect_box(title, text);
        click("cb_3");
    }
};
