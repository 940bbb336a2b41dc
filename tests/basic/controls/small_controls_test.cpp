/*
 * Tests flat buttons, a splitter, a tree, a progress bar and the wait pointer. The fixture
 * registers the controls and opens a new w_controls window for each test. The mouse helpers aim at
 * the middle of a control, and the tree tests load rows through fill_tree() and compare the lines
 * that outline() makes of the result.
 */
#include "basic/controls/n_horizontal.h"
#include "basic/controls/n_tree.h"
#include "basic/controls/u_progress.h"
#include "basic/controls/ue_text.h"
#include "basic/library.h"
#include "basic/services/u_mwait.h"
#include "platform/ui/arrange.h"
#include "support/window_test.h"

#include <QTest>

namespace {

using Look = FlatButton::Look;
using testing::ElementsAre;

class w_controls : public Window {
public:
    w_controls()
    {
        set_size(1800, 1400);
        st_bar->setFixedWidth(4);
        setLayout(down({across({uo_print, uo_preview, gap()}), grow(across({tv_1, st_bar, gap()})), uo_bar}));
        uo_print->lbuttonup += [this] { ++prints; };
        // The column names set here must match the layout that fill_tree() gives its rows.
        tv_1->ue_postopen += [this] {
            tv_1->lable = "商品";
            tv_1->data_father_column = "father";
            tv_1->data_column = "code";
            tv_1->display_column = "name";
        };
    }

    ue_text* uo_print = add<ue_text>("uo_print", "打印", "print.bmp");
    ue_text* uo_preview = add<ue_text>("uo_preview", "预览", "printview.bmp");
    n_tree* tv_1 = add<n_tree>("tv_1", QStringList{"yes.bmp", "no.bmp"});
    n_horizontal* st_bar = add<n_horizontal>("st_bar");
    u_progress* uo_bar = add<u_progress>("uo_bar");
    int prints = 0;
};

class SmallControls : public WindowTest {
protected:
    SmallControls()
    {
        register_basic();
        register_window<w_controls>("w_controls");
        window = static_cast<w_controls*>(open("w_controls"));
    }

    /// Fills the tree from rows of code, parent's code and name.
    void fill_tree(std::vector<Row> rows)
    {
        Layout layout;
        layout.columns = {{"code"}, {"father"}, {"name"}};
        goods.set_layout(layout);
        goods.load(std::move(rows));
        // No row in these tests is named none, so the filter hides them all, and the tree has to
        // be built from the rows behind it.
        goods.set_filter("name = 'none'");
        window->tv_1->set_dw(goods);
        window->tv_1->set_tree_retrieve();
    }

    /// The labels after a dot for each level below the root; "*" marks an item that is not chosen.
    QStringList outline() const
    {
        QStringList lines;
        for (const TreeHandle handle : window->tv_1->descendants_of()) {
            const TreeItem item = *window->tv_1->item(handle);
            lines << QString(window->tv_1->level(handle) - 1, '.') + item.label + (item.picture == 2 ? "*" : "");
        }
        return lines;
    }

    // The point is in window coordinates because the events are sent to the window. The toolkit
    // then picks the receiver, which matters when a press ends over another control.
    QPoint middle_of(const QWidget* control) const { return control->mapTo(window, control->rect().center()); }
    void point_at(const QWidget* control) { QTest::mouseMove(window->windowHandle(), middle_of(control)); }
    void press_on(const QWidget* at) { QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, middle_of(at)); }
    void release_on(const QWidget* at)
    {
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, middle_of(at));
    }

    w_controls* window;
    RowSet goods;
};

TEST_F(SmallControls, FlatButtonFollowsThePointerAndActsOnAReleaseInside)
{
    ue_text* button = window->uo_print;
    point_at(button);
    EXPECT_EQ(button->look(), Look::raised);
    press_on(button);
    EXPECT_EQ(button->look(), Look::sunken);
    release_on(button);
    EXPECT_EQ(button->look(), Look::flat);
    EXPECT_EQ(window->prints, 1);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // A release outside the button must not act. The count is compared at the end of the test,
    // where it must still be 1.
    press_on(button);
    point_at(window->tv_1);
    release_on(window->tv_1);
    EXPECT_EQ(button->look(), Look::flat);

    button->setEnabled(false);
    point_at(button);
    press_on(button);
    release_on(button);
    EXPECT_EQ(button->look(), Look::flat);
    EXPECT_EQ(window->prints, 1);
}

TEST_F(SmallControls, CheckedFlatButtonStaysSunken)
{
    ue_text* button = window->uo_preview;
    button->of_setchecked(true);
    point_at(button);
    press_on(button);
    release_on(button);
    // The pointer moves away first, so that the look comes from the checked state and not from
    // hovering.
    point_at(window->uo_print);
    EXPECT_EQ(button->look(), Look::sunken);

    fill_tree({{"1", "", "酒水"}, {"11", "1", "啤酒"}, {"2", "", "小吃"}});
    window->tv_1->wf_tree_expand();
    window->uo_bar->uf_setwidth(800);
    window->uo_bar->uf_move(60);
    screenshot("small_controls");

    button->of_setchecked(false);
    EXPECT_EQ(button->look(), Look::flat);
}

TEST_F(SmallControls, SplitterReportsADragBeyondItsEdges)
{
    QStringList heard;
    window->st_bar->mousemove += [&](Mouse mouse) { heard << (mouse.buttons & Qt::LeftButton ? "drag" : "move"); };
    window->st_bar->buttonup += [&] { heard << "up"; };
    // Pointing at the bar with no button held must leave no entry. The drag and the release are
    // heard by the bar although both happen over the tree.
    point_at(window->st_bar);
    press_on(window->st_bar);
    point_at(window->tv_1);
    release_on(window->tv_1);
    EXPECT_THAT(heard, ElementsAre("drag", "up"));
}

TEST_F(SmallControls, TreePlacesRowsUnderTheirParentsAndSurvivesBadKeys)
{
    window->tv_1->set_tree_retrieve();
    EXPECT_THAT(outline(), ElementsAre("商品"));

    // Only rows that can be reached from the empty father appear. The second a' is shown under B
    // as "again" but not opened, which ends the circle. A null code gives a leaf, a null father
    // places its row nowhere, and x and y name only each other. The quote in a' must not upset the
    // search for children.
    fill_tree({{"b", "a'", "B"},
               {"a'", "", "A"},
               {"a'", "b", "again"},
               {"", "", "empty"},
               {Value(), "a'", "null"},
               {"c", Value(), "no parent"},
               {"x", "y", "loop"},
               {"y", "x", "loop"}});
    // fill_tree() has already built the tree once; building again must replace the items and not
    // double them.
    window->tv_1->set_tree_retrieve();
    EXPECT_THAT(outline(), ElementsAre("商品", ".A", "..B", "...again", "..null", ".empty"));

    window->tv_1->wf_tree_expand();
    click_item("tv_1", "B");
    EXPECT_EQ(window->tv_1->item(window->tv_1->current())->data, Value("b"));
}

TEST_F(SmallControls, TreeChoosesLevelsThreeAndFourOnly)
{
    fill_tree({{"1", "", "a"}, {"2", "1", "b"}, {"3", "2", "c"}, {"4", "3", "d"}});
    window->tv_1->all_choose("no");
    // The empty answer changes nothing, so the marks of the call before remain. The root is level
    // 1, which puts b and c on levels 3 and 4.
    window->tv_1->all_choose("");
    EXPECT_THAT(outline(), ElementsAre("商品", ".a", "..b*", "...c*", "....d"));
    window->tv_1->all_choose("yes");
    EXPECT_THAT(outline(), ElementsAre("商品", ".a", "..b", "...c", "....d"));
}

TEST_F(SmallControls, ProgressBarFillsItsTrack)
{
    u_progress& bar = *window->uo_bar;
    Grid& drawn = grid("dw_1");
    bar.uf_setwidth(800);
    bar.uf_setwidth(0);
    const int track = drawn.object("st_back").area.width();

    // Asked for, shown, and whether the text is white by then.
    const std::vector<std::tuple<int, int, bool>> steps{
        {-5, 0, false}, {47, 47, false}, {48, 48, true}, {150, 100, true}, {10, 10, true}};
    // Values are held between 0 and 100: -5 gives 0 and 150 gives 100. The text turns white at 48
    // and stays white when the bar goes back to 10.
    for (const auto& [asked, percent, is_white] : steps) {
        bar.uf_move(asked);
        EXPECT_EQ(bar.iintpercent, percent);
        EXPECT_EQ(drawn.object("st_text").text, QString::number(percent) + "%");
        EXPECT_EQ(drawn.object("st_text").color == Qt::white, is_white);
        const QImage image = drawn.grab(drawn.contentsRect()).toImage();
        // The division rounds down: a track of 805 at 47 percent would give 378. The blue run from
        // the left edge must be just as long.
        const int bar = track * percent / 100;
        int filled = 0; // in the screen's pixels, of which a scaled screen has several to one of ours
        while (filled < image.width() && image.pixelColor(filled, 1) == Qt::blue)
            ++filled;
        EXPECT_EQ(filled, qRound(bar * image.devicePixelRatio()));
    }
}

TEST_F(SmallControls, WaitPointerEndsWithAnyGuard)
{
    const u_mwait outer;
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    {
        // The end of the inner guard takes the wait pointer away although the outer one is still
        // alive: nested guards are not counted.
        const u_mwait inner;
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
