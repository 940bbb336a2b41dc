/*
 * Evaluates the program's global functions inside expressions of a row set, as a grid's definition
 * would call them, against the login and the data that the fixture sets up.
 */
#include "programs/common/libraries.h"
#include "support/window_test.h"

namespace {

using GlobalFunctions = WindowTest;

TEST_F(GlobalFunctions, AnswerInExpressions)
{
    register_libraries();
    globals().gtrusername = "王芳";
    RowSet grants("dw_x_set_menu", sqlca());
    const auto text = [&](const QString& expression) { return grants.evaluate(expression, 0).text(); };

    EXPECT_EQ(text("get_app_code() + get_op_code() + gf_get_op_name() + trun_rmb(2)"), "07system王芳贰元整");
    EXPECT_EQ(text("set_one_two_color(2)"), text("rgb(230, 240, 230)"));

    sql("insert into unit (code) values ('02')");
    // Both units get this number. Once their numbers differ, below, the function answers with an
    // empty text.
    sql("update unit set tel = '8001'");
    EXPECT_EQ(text("gf_get_tel()"), "8001");
    sql("update unit set tel = '8002' where code = '02'");
    EXPECT_EQ(text("gf_get_tel()"), "");
}

} // namespace
