/*
 * Drives the n_print_tool control in a window with a 100-row grid, and the w_printsetup window
 * that its uo_setprint button opens. The fixture registers the layout and the window, sets the PDF
 * printer and opens the window, so a test starts with a tool already tied to its grid. Outcomes
 * are read from the print settings of the grid in the focused window, from the text of the last
 * print and from the page size of printed files. Expected boxes and steps for a coming window are
 * set up before the click that brings them.
 */
#include "basic/controls/ue_text.h"
#include "basic/library.h"
#include "basic/printing/n_print_tool.h"
#include "basic/windows/w_center.h"
#include "platform/ui/arrange.h"
#include "support/window_test.h"

#include <QFileInfo>
#include <QProcess>
#include <QScrollBar>

namespace {

// Margins run left, top, right, bottom in hundredths of a millimetre: typing 12 into em_top later
// gives 1200 as the second value.
Layout price_list()
{
    Layout list{.style = Layout::Style::banded, .columns = {{"name", ColumnType::text()}}};
    list.add(Band::header, {text_element("t_title").at(0, 0, 300)});
    list.add_columns({{"名称", 300, field("name")}});
    list.print.margins = {250, 1000, 635, 500};
    return list;
}

class w_price_list : public w_center {
public:
    w_price_list()
    {
        setLayout(down({uo_1, grow(dw_1)}));
        // The rows go in before the tool gets the grid. A hundred of them fill three pages, which
        // the paging tests count on. The dot after the number keeps a search for "item1." from
        // matching item10 or item100.
        open += [this] {
            std::vector<Row> items;
            for (int number = 1; number <= 100; ++number)
                items.push_back({QString("item%1.").arg(number)});
            dw_1->load(items);
            dw_1->object("t_title").text = "价目表";
            uo_1->ue_setprint_dw(*dw_1);
        };
    }

private:
    n_print_tool* uo_1 = add<n_print_tool>("uo_1");
    Grid* dw_1 = add<Grid>("dw_1", "d_price_list");
};

class PrintTool : public WindowTest {
protected:
    PrintTool()
    {
        register_basic();
        register_layout("d_price_list", price_list);
        register_window<w_price_list>("w_price_list");
        EXPECT_TRUE(set_default_printer(pdf_printer));
        open("w_price_list");
    }

    /// Of the grid in the window that has the focus.
    const PrintSettings& settings() { return grid("dw_1").definition().print; }
    bool is_pressed(const QString& button) { return control<ue_text>(button).checked; }

    // The steps are handed over before the click, as the window they act on does not exist until
    // then. While they run, settings() reads the grid of w_printsetup; after cb_2 it reads the
    // caller's grid again.
    void in_settings(const std::function<void()>& steps)
    {
        when_opened("w_printsetup", [this, steps] {
            steps();
            click("cb_2");
        });
        click("uo_setprint");
    }

    void apply()
    {
        expect_box("提示：", "打印设置成功!");
        click("cb_1");
    }

    /// Such as "595 x 842", in points.
    static QString page_size_of(const QString& file)
    {
        QProcess pdfinfo;
        pdfinfo.start("pdfinfo", {file});
        pdfinfo.waitForFinished();
        // Without pdfinfo, or with a width that has decimals, nothing matches and the answer is
        // empty, so a comparison with a real size fails.
        return QRegularExpression(R"(Page size: +(\d+ x \d+))").match(pdfinfo.readAll()).captured(1);
    }
};

TEST_F(PrintTool, PreviewsAndPages)
{
    click("uo_preview");
    EXPECT_TRUE(is_pressed("uo_preview") && settings().preview && settings().rulers);
    ASSERT_EQ(grid("dw_1").page_count(), 3);
    screenshot("print_tool");
    // Each click starts from the page the one before it left. The second uo_next is made on page
    // 3, the last, and must stay there.
    for (const auto& [button, page] :
         {std::pair{"uo_next", 2}, {"uo_last", 3}, {"uo_next", 3}, {"uo_previous", 2}, {"uo_first", 1}}) {
        click(button);
        EXPECT_EQ(grid("dw_1").current_page(), page) << button;
    }
    click("uo_preview");
    EXPECT_FALSE(is_pressed("uo_preview") || settings().preview || settings().rulers);
}

TEST_F(PrintTool, ZoomsToWhatIsChosenOrTyped)
{
    pick("ddlb_1", "25%");
    EXPECT_EQ(settings().preview_zoom, 25);
    expect_box("提示", "比例错误!");
    // A percent sign is accepted, while letters and zero leave the 80 set before them. 4294967396
    // is 2^32 + 100, so a conversion that cut it to 32 bits would wrongly accept it as 100.
    for (const auto& [typed, zoom] : {std::pair{"150", 150}, {"80%", 80}, {"abc", 80}, {"0", 80}, {"4294967396", 80}}) {
        fill("ddlb_1", typed);
        press(Qt::Key_Return);
        EXPECT_EQ(settings().preview_zoom, zoom) << typed;
        EXPECT_EQ(grid("dw_1").definition().zoom, zoom) << typed;
    }
}

TEST_F(PrintTool, PrintsOnThePrintersPaperAndEitherButtonTurnsIt)
{
    // Paper 11 measures 148 x 210 mm, about 420 x 595 points upright. Clicking the button that is
    // already pressed turns the page, so uo_vertical leads to 595 x 420 and uo_hzong back to 420 x
    // 595.
    ASSERT_EQ(n_set_printer().of_setpapersize(pdf_printer, 11, 0, 0), 1);
    EXPECT_TRUE(is_pressed("uo_vertical"));
    click("uo_vertical");
    EXPECT_TRUE(is_pressed("uo_hzong") && !is_pressed("uo_vertical"));
    click("uo_print");
    EXPECT_THAT(last_print(), Includes("item100."));
    EXPECT_EQ(page_size_of("prints/000001.pdf"), "595 x 420");
    click("uo_hzong");
    click("uo_print");
    EXPECT_EQ(page_size_of("prints/000002.pdf"), "420 x 595");
}

TEST_F(PrintTool, SaysWhenTheGridHasNoLayout)
{
    Grid empty;
    expect_box("提示", "原因是数据窗口没有指定打印对象!");
    EXPECT_EQ(control<n_print_tool>("uo_1").ue_setprint_dw(empty), 0);
    // With no layout accepted, paging and printing must still be harmless clicks that produce no
    // print.
    click("uo_last");
    click("uo_print");
    EXPECT_EQ(print_count(), 0);
}

TEST_F(PrintTool, QuickSettingsPrintTheChosenPagesAndNeverReachTheCaller)
{
    click("uo_hzong");
    in_settings([this] {
        screenshot("w_printsetup");
        EXPECT_EQ(text_of("st_printer"), "当前打印机：PDF");
        EXPECT_TRUE(control<RadioButton>("rb_v").isChecked());
        click("rb_only");
        // Goes to whatever has the focus, so it depends on the click on rb_only just before. The
        // blanks around the range must be tolerated.
        type(" 2-3 ");
        pick("ddlb_1", "偶数页");
        fill("em_top", "12");
        apply();
        EXPECT_EQ(settings().margins, QMargins(250, 1200, 635, 500));
        click("cb_4");
    });
    // Of pages 2-3 the even choice leaves page 2, hence one form feed, with item60. on it and
    // item1. left behind on page 1.
    EXPECT_EQ(last_print().count('\f'), 1);
    EXPECT_THAT(last_print(),
                testing::AllOf(Includes("价目表"), Includes("item60."), testing::Not(Includes("item1."))));
    // The settings window is closed here, so this reads the caller's grid, which must have kept
    // its empty range and its 100 rows.
    EXPECT_EQ(settings().page_range, "");
    EXPECT_EQ(grid("dw_1").row_count(), 100);
    in_settings([this] { EXPECT_FALSE(control("sle_input_copy").isEnabled()); });
}

TEST_F(PrintTool, PaperAndOrientationCountAtOnceButTheFileOnlyWhenApplied)
{
    in_settings([this] {
        pick("ddlb_size", "B5(182 × 257 毫米)");
        click("rb_h");
        screenshot("w_printsetup_landscape");
        click("rb_simply");
        EXPECT_FALSE(control("p_1").isVisible() || control("p_2").isVisible());
        expect_path_question(QFileInfo("list.prn").absoluteFilePath());
        click("cbx_1");
        click("cb_4");
        // B5 is 182 x 257 mm, or 516 x 729 points, and is turned by rb_h. The file chosen through
        // cbx_1 has not been applied yet, so this print still goes to the printer's folder; the
        // one after apply() goes to list.prn and leaves the print count at 1.
        EXPECT_EQ(page_size_of("prints/000001.pdf"), "729 x 516");
        apply();
        click("cb_4");
    });
    EXPECT_EQ(print_count(), 1);
    EXPECT_EQ(page_size_of("list.prn"), "729 x 516");
}

TEST_F(PrintTool, QuickSettingsShowTheDesignedSettingsAndApplyThemUnchanged)
{
    // Replaces the layout under its name after the fixture has opened the main window, whose grid
    // was built from the earlier one. What w_printsetup shows must therefore come from the newly
    // registered layout.
    register_layout("d_price_list", [] {
        Layout list = price_list();
        list.print = {.paper = {Paper::a4},
                      .orientation = Orientation::landscape,
                      .scale = 150,
                      .copies = 3,
                      .page_range = "1,3",
                      .color = PrintSettings::Color::single,
                      .quality = PrintSettings::Quality::medium};
        return list;
    });
    in_settings([this] {
        EXPECT_EQ(text_of("ddlb_size"), "A4( 210 × 297 毫米)");
        EXPECT_EQ(text_of("ddlb_zl"), "中");
        apply();
        const PrintSettings& applied = settings();
        EXPECT_EQ(std::tuple(applied.paper.number, applied.scale, applied.copies, applied.page_range),
                  std::tuple(9, 150, 3, "1,3"));
        EXPECT_EQ(applied.orientation, Orientation::landscape);
        EXPECT_TRUE(control<RadioButton>("rb_color_single").isChecked());
    });
}

TEST_F(PrintTool, TheUnseenPreviewControlsZoomTheSampleGrid)
{
    when_opened("w_printsetup", [this] {
        EXPECT_EQ(grid("dw_1").row_count(), 3);
        // These controls are out of sight, so they are operated directly instead of through the
        // click helper by name. The scroll bar moves the zoom from 150 to 151, the first
        // cb_preview returns it to the chosen 150, and the second ends the preview.
        control<RadioButton>("rb_150").click();
        control<QScrollBar>("vsb_1").triggerAction(QScrollBar::SliderSingleStepAdd);
        EXPECT_EQ(settings().preview_zoom, 151);
        control<Button>("cb_preview").click();
        EXPECT_EQ(settings().preview_zoom, 150);
        control<Button>("cb_preview").click();
        EXPECT_FALSE(settings().preview);
        click("cb_2");
    });
    open_window("w_printsetup", sample_parameter("w_printsetup"));
}

} // namespace
