#include "programs/common/libraries.h"
#include "support/painted_texts.h"
#include "support/print_queue.h"
#include "support/small_file_system.h"
#include "support/window_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;

/// Bill 240 of the sample venue, which comes to 742.00, checked out and printed by keys.
class PrintedBill : public WindowTest {
protected:
    PrintedBill()
    {
        register_libraries();
        load_sample_venue();
    }

    /// The checkout is kept, though its print fails.
    void check_out_with_a_failing_print()
    {
        open("w_velmora_gl_01");
        fill("sle_2", "240");
        press(Qt::Key_Return);
        expect_box("提示", "是否要结帐？", yes);
        expect_box("提示", "结帐成功!");
        expect_box("提示", "打印失败!请检查打印机.");
        click("cb_3");
        EXPECT_THAT(checkout(), ElementsAre("742"));
        EXPECT_THAT(rows("select count(*) from velmora_fyk where in_iden = 240"), ElementsAre("0"));
        EXPECT_EQ(print_count(), 0);
    }

    void reprint()
    {
        open("w_jz_dj_bd");
        fill("sle_2", "240");
        press(Qt::Key_Return);
        click("cb_3");
    }

    QStringList checkout() { return rows("select je from velmora_jz where in_iden = 240"); }

    const testing::Matcher<QString> whole_bill =
        AllOf(Includes("结帐单据补打"), Includes("742.00"), Includes("柒佰肆拾贰元整"));
};

// The bill that a checkout prints, and its reprint, show the venue's name of the longest that it takes whole.
TEST_F(PrintedBill, AVenueOfTheLongestNameIsWholeOnTheBillAndItsReprint)
{
    const QString venue = store_longest_venue_name() + "夜总会";
    globals().unit_name = venue.chopped(3); // as the program reads it at its start
    open("w_velmora_gl_01");
    fill("sle_2", "240");
    press(Qt::Key_Return);
    expect_box("提示", "是否要结帐？", yes);
    expect_box("提示", "结帐成功!");
    click("cb_3");
    // Wrapped over lines, all of its characters are printed, and none is left out for an ellipsis.
    const auto expect_whole_print = [&] {
        EXPECT_EQ(last_print().count(u'瓶'), 60);
        EXPECT_THAT(last_print(), AllOf(Includes("742.00"), testing::Not(Includes("…"))));
    };
    expect_whole_print();
    screenshot_print("bill_longest_venue");

    open("w_jz_dj_bd");
    fill("sle_2", "240");
    press(Qt::Key_Return);
    type("0");
    press(Qt::Key_Return); // the checkout, signed
    EXPECT_THAT(painted_run(grid("dw_3")), Includes(venue));
    screenshot("w_jz_dj_bd_longest_venue");
    click("cb_3");
    EXPECT_EQ(print_count(), 2);
    expect_whole_print();
    screenshot_print("reprinted_bill_longest_venue");
}

TEST_F(PrintedBill, APrinterThatFailsIsToldAndTheCheckedOutBillIsPrintedOnceItIsBack)
{
    if (!SmallFileSystem::is_possible())
        GTEST_SKIP() << "mounting a small file system needs root";
    {
        const SmallFileSystem full_printer("prints");
        check_out_with_a_failing_print();
    }
    reprint();
    EXPECT_EQ(print_count(), 1);
    EXPECT_THAT(last_print(), whole_bill);
    EXPECT_THAT(checkout(), ElementsAre("742"));
}

TEST_F(PrintedBill, ASystemDefaultWhoseServerIsDownIsToldAndTheBillIsPrintedThereOnceItIsBack)
{
    if (!PrintQueue::is_possible())
        GTEST_SKIP() << "the print queue needs root";
    PrintQueue queue; // its printer is the system's default, and none is chosen here
    queue.stop();
    check_out_with_a_failing_print();

    queue.start();
    reprint();
    EXPECT_THAT(queue.text_of_job(1), whole_bill);

    queue.hold_jobs(); // a paused queue keeps the job, and says nothing
    reprint();
    EXPECT_EQ(queue.job_count(), 2);
    queue.resume();
    EXPECT_THAT(queue.text_of_job(2), whole_bill);
    EXPECT_EQ(print_count(), 0);
    EXPECT_THAT(checkout(), ElementsAre("742"));
}

} // namespace
