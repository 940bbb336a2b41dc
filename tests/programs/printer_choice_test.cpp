#include "basic/printing/n_set_printer.h"
#include "programs/print_queue.h"
#include "support/stock_fixture.h"

#include <QLibrary>

namespace {

using ChosenPrinter = StockFixture;

/// The CUPS library reads CUPS_SERVER only once, which may have been in an earlier test.
void use_print_server(const QByteArray& server)
{
    const auto set_server = reinterpret_cast<void (*)(const char*)>(QLibrary::resolve("cups", 2, "cupsSetServer"));
    ASSERT_TRUE(set_server);
    set_server(server.isEmpty() ? nullptr : server.constData());
}

TEST_F(ChosenPrinter, DecidesWhereTheNextPrintGoes)
{
    if (!PrintQueue::is_possible())
        GTEST_SKIP() << "the print queue needs root";
    const PrintQueue queue;
    use_print_server(queue.server().toUtf8());
    Grid& list = open_grid();
    n_set_printer service;

    EXPECT_EQ(service.of_set_default(pdf_printer), 1);
    EXPECT_TRUE(list.print());
    EXPECT_EQ(service.of_set_default("bills"), 1);
    list.set_value(1, "name", "香槟");
    EXPECT_TRUE(list.print());

    EXPECT_EQ(print_count(), 1);
    EXPECT_THAT(last_print(), Includes("啤酒"));
    EXPECT_THAT(queue.text_of_job(1), Includes("香槟"));
    use_print_server({});
}

} // namespace
