#include "programs/common/libraries.h"
#include "support/small_file_system.h"
#include "support/window_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;

using PrintedBill = WindowTest;

TEST_F(PrintedBill, APrinterThatFailsIsToldAndTheCheckedOutBillIsPrintedOnceItIsBack)
{
    if (!SmallFileSystem::is_possible())
        GTEST_SKIP() << "mounting a small file system needs root";
    register_libraries();
    load_sample_venue(); // its open bill 240 comes to 742.00
    const auto checkout = [&] { return rows("select je from velmora_jz where in_iden = 240"); };
    {
        const SmallFileSystem full_printer("prints");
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

    open("w_jz_dj_bd");
    fill("sle_2", "240");
    press(Qt::Key_Return);
    click("cb_3");
    EXPECT_EQ(print_count(), 1);
    EXPECT_THAT(last_print(), AllOf(Includes("结帐单据补打"), Includes("742.00"), Includes("柒佰肆拾贰元整")));
    EXPECT_THAT(checkout(), ElementsAre("742"));
}

} // namespace
