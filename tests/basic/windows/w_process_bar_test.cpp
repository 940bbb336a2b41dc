/*
 * Presses the button of the wait popup by mouse and by key and checks the cancel_retrieve flag of
 * the sheet opened before it.
 */
#include "basic/windows/w_process_bar.h"

#include "basic/library.h"
#include "basic/windows/w_center.h"
#include "support/window_test.h"

#include <QTest>

namespace {

class WaitPopup : public WindowTest {
protected:
    WaitPopup()
    {
        register_basic();
        register_window<w_center>("w_sheet");
        sheet = static_cast<w_center*>(open("w_sheet"));
        popup = static_cast<w_process_bar*>(open_window("w_process_bar"));
    }

    w_center* sheet;
    w_process_bar* popup;
};

TEST_F(WaitPopup, ButtonReachesTheSheetInTheMiddleOfLongWork)
{
    popup->st_1->setText("检索到100000行");
    // The click is queued here and delivered inside keep_responsive, as it would be during a long
    // retrieval.
    Application::post(popup, [this] { QTest::mouseClick(popup->cb_1, Qt::LeftButton); });
    application().keep_responsive();
    EXPECT_FALSE(sheet->cancel_retrieve);
    EXPECT_TRUE(popup->is_open());

    popup->bring_to_front();
    settle();
    screenshot("w_process_bar");
}

TEST_F(WaitPopup, EnterPressesTheButton)
{
    // Escape leaves the flag true, so the false that follows can come only from Enter.
    QTest::keyClick(popup->cb_1, Qt::Key_Escape);
    EXPECT_TRUE(sheet->cancel_retrieve);
    QTest::keyClick(popup->cb_1, Qt::Key_Enter);
    EXPECT_FALSE(sheet->cancel_retrieve);
}

} // namespace
