/*
 * Saves two rows in several formats and checks the files by their bytes, by importing them again,
 * as JSON or through the ssconvert program, which has to be installed. Within a test the saves
 * share one path, so each replaces the file before it unless it fails.
 */
#include "platform/grid/row_files.h"

#include "platform/grid/row_set.h"
#include "platform/values/gbk.h"
#include "support/printers.h"
#include "support/small_file_system.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

class RowFiles : public testing::Test {
protected:
    RowFiles()
    {
        Layout layout;
        layout.columns = {{"description", ColumnType::text()}, {"description_count", ColumnType::decimal(2)}};
        layout.add_columns({{"说明", 100, field("description")}});
        rows.set_layout(layout, "d_sample");
        // The first text needs quoting for its tab, quotes and line break; the second is too long
        // for a table or workbook cell, and its number is null.
        rows.load({{"啤酒\t\"冰\"\n两行", Decimal::scaled(-1250, 2)}, {"x" + QString(200, u'长'), Value()}});
    }

    QByteArray saved_as(RowFormat format)
    {
        QFile file(path);
        EXPECT_TRUE(save_rows(rows, path, format) && file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    /// The saved file as an independent spreadsheet program reads it.
    QString in_spreadsheet(const QString& importer)
    {
        QProcess reader;
        reader.setEnvironment(QProcess::systemEnvironment() << "LC_ALL=C.UTF-8");
        reader.start("ssconvert", {"-I", importer, "-T", "Gnumeric_stf:stf_assistant", "-O",
                                   "separator=| quoting-mode=never format=raw", path, "fd://1"});
        EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << reader.readAllStandardError().data();
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

    // Declared before path, which is built from it; the folder is removed with its contents when
    // the test ends.
    QTemporaryDir folder;
    QString path = folder.filePath("rows");
    RowSet rows;
};

TEST_F(RowFiles, TextComesBackAsItWasSaved)
{
    EXPECT_TRUE(from_gbk(saved_as(RowFormat::text))
                    .startsWith("description\tdescription_count\r\n\"啤酒\t\"\"冰\"\"\n两行\"\t-12.50\r\nx长"));
    // Two, not three: the heading line is not taken as a row. The import appends, so the copies
    // are rows 3 and 4.
    ASSERT_EQ(import_text(rows, path), 2);
    for (const char* column : {"description", "description_count"}) {
        EXPECT_EQ(rows.value(3, column), rows.value(1, column));
        EXPECT_EQ(rows.value(4, column), rows.value(2, column));
    }
}

TEST_F(RowFiles, ImportAddsAllLinesOrNone)
{
    // The good line a is dropped because ten is no number; too many values also refuse the file,
    // while a missing value or an unclosed quote does not.
    const std::vector<std::pair<QByteArray, std::optional<int>>> cases{
        {"a\t1\nb\tten\n", std::nullopt}, {"a\t1\t2", std::nullopt}, {"", 0}, {"a\n\"open\t", 2}};
    for (const auto& [content, added] : cases) {
        rows.reset();
        QFile file(path);
        // Unbuffered, because the import reads the path while this file is still open.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        file.write(content);
        EXPECT_EQ(import_text(rows, path), added) << content.data();
        EXPECT_EQ(rows.row_count(), added.value_or(0));
    }
}

TEST_F(RowFiles, ASpreadsheetProgramReadsTheTableAndTheWorkbook)
{
    const QString first_row = "\n啤酒\t\"冰\"\n两行|-12.5\nx";
    saved_as(RowFormat::dbase3);
    // Lengths count GBK bytes, two for 长: x and 126 of them make 253 of the 254 that a dBase field
    // holds, x and 127 the 255 of an Excel 5 cell. Cut to 10 characters, the second name would
    // repeat the first, hence DESCRIP2.
    EXPECT_EQ(in_spreadsheet("Gnumeric_xbase:xbase"), "DESCRIPTIO|DESCRIP2" + first_row + QString(126, u'长') + "|0\n");
    saved_as(RowFormat::excel5);
    EXPECT_EQ(in_spreadsheet("Gnumeric_Excel:excel"),
              "description|description_count" + first_row + QString(127, u'长') + "|\n");
}

TEST_F(RowFiles, AWorkbookTakesAsManyRowsAsASheetHoldsAndRefusesMore)
{
    // With the heading line these fill the 16384 rows of an Excel 5 sheet.
    rows.load(std::vector<Row>(16383, {"行", 7}));
    saved_as(RowFormat::excel5);
    rows.insert_row();
    EXPECT_FALSE(save_rows(rows, path, RowFormat::excel5));
    EXPECT_EQ(in_spreadsheet("Gnumeric_Excel:excel").count("行|7\n"), 16383);
}

TEST_F(RowFiles, ASaveThatFindsTheDiskFullLeavesTheOldFile)
{
    if (!SmallFileSystem::is_possible())
        GTEST_SKIP() << "mounting a small file system needs root";
    const SmallFileSystem disk(folder.filePath("small"), 16);
    path = disk.path("rows.txt");
    const QByteArray saved = saved_as(RowFormat::text);
    disk.fill();

    rows.insert_row();
    for (const RowFormat format : {RowFormat::text, RowFormat::dbase3, RowFormat::excel5, RowFormat::report})
        EXPECT_FALSE(save_rows(rows, path, format));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
}

TEST_F(RowFiles, TheReportHoldsLayoutAndRows)
{
    const QJsonDocument report = QJsonDocument::fromJson(saved_as(RowFormat::report));
    EXPECT_EQ(report["elements"][1]["text"].toString(), "说明");
    EXPECT_EQ(report["rows"][0][1].toString(), "-12.50");
    // A missing entry would be undefined, not null, and fail here.
    EXPECT_TRUE(report["rows"][1][1].isNull());
}

} // namespace
