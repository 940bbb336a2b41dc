#pragma once

#include "support/window_test.h"

/// What a cashier does in the billing console, for the tests that work it.
class ConsoleSteps : public WindowTest {
protected:
    /// Types a bill's number and calls it up with Enter.
    void call_up(const QString& number)
    {
        fill("sle_2", number);
        press(Qt::Key_Return);
    }

    void save()
    {
        expect_box("提示", "保存成功");
        click("cb_1");
    }
};
