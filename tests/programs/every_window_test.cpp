#include "programs/common/libraries.h"
#include "programs/longest_values.h"
#include "support/cut_texts.h"
#include "support/desktop.h"
#include "support/window_test.h"
#include "velmora/menus/main_menus.h"
#include "velmora/rights/menu_rights.h"
#include "velmora_manager/billing/bill_lines.h"
#include "velmora_manager/billing/checkout.h"
#include "velmora_manager/settlement/settlement.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTreeView>

#include <set>

using testing::IsEmpty;

namespace {

QString plain_caption(QString text)
{
    return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

/// Whether a caption of this width shows all of `text`, beside `extra` pixels of box, icon or indent.
bool holds(const QWidget& widget, int width, const QString& text, int extra = 0)
{
    return width >= widget.fontMetrics().horizontalAdvance(plain_caption(text)) + extra;
}

/// The visible captions of the window's controls and tabs that are cut short, and the window if it does not fit the
/// screen.
QStringList clipped_captions(Window& window)
{
    QStringList clipped;
    if (window.outer().width() > test_screen_size().width() || window.outer().height() > test_screen_size().height())
        clipped << QString("the window, %1 x %2").arg(window.outer().width()).arg(window.outer().height());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        const QString named = widget->objectName() + ' ';
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label && label->pixmap().isNull() && !label->text().isEmpty()) {
            const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                                : label->width() >= label->sizeHint().width() - 1;
            if (!fits || label->height() < label->fontMetrics().height())
                clipped << named + label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const bool has_box = qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
            const int box = has_box ? button->style()->pixelMetric(QStyle::PM_IndicatorWidth) : 0;
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width();
            if (!holds(*button, button->width(), button->text(), box + icon))
                clipped << named + button->text();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            if (!holds(*box, box->width(), box->title()))
                clipped << named + box->title();
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->isTabVisible(tab) && !holds(*tabs, tabs->tabRect(tab).width(), tabs->tabText(tab)))
                    clipped << named + tabs->tabText(tab);
            }
        } else if (const auto* grid = dynamic_cast<const Grid*>(widget)) {
            const Layout& layout = grid->definition();
            for (const Element& heading : layout.elements) {
                if (heading.band != Band::header || heading.kind != Element::Kind::text || !heading.visible ||
                    !heading.expression.isEmpty())
                    continue;
                QFont font = grid->font();
                font.setPointSize(heading.points);
                font.setBold(heading.is_bold);
                if (QFontMetrics(font).horizontalAdvance(heading.text) > heading.area.width() * layout.zoom / 100)
                    clipped << named + heading.text;
            }
        }
    }
    clipped << cut_texts(window.outer());
    clipped.removeDuplicates();
    return clipped;
}

QString described(const QRect& area)
{
    return QString("%1 x %2 at %3, %4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
}

/// The window, if it does not lie within the screen, or a sheet within the frame's client area; and the visible
/// controls of the window that do not show whole, cut by the edge of the screen, of the client area or of what holds
/// them. The parts of a grid, which scrolls, do not count.
QStringList out_of_sight(Window& window)
{
    QStringList cut;
    const QRect screen = window.screen()->availableGeometry();
    const QWidget& top = *window.window();
    if (!screen.contains(top.frameGeometry()))
        cut << "the window, " + described(top.frameGeometry());
    if (window.is_in_frame() && !window.outer().parentWidget()->rect().contains(window.outer().geometry()))
        cut << "the sheet, " + described(window.outer().geometry());
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!dynamic_cast<Control*>(widget) || window_of(widget) != &window || !widget->isVisible() ||
            widget->size().isEmpty())
            continue;
        bool is_in_a_grid = false;
        QRect shown = widget->rect();
        for (const QWidget* part = widget; !part->isWindow(); part = part->parentWidget()) {
            is_in_a_grid = is_in_a_grid || (part != widget && dynamic_cast<const Grid*>(part));
            shown = shown.translated(part->pos()) & part->parentWidget()->rect();
        }
        shown = shown.translated(top.mapToGlobal(QPoint())) & screen;
        if (!is_in_a_grid && shown.size() != widget->size())
            cut << QString("%1 shows %2 x %3 of %4 x %5")
                       .arg(widget->objectName())
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(widget->width())
                       .arg(widget->height());
    }
    return cut;
}

/// Whether `grid` lacks the room for all its columns at their longest only because its window already reaches across
/// all the room that it has, beside the panes that it must show as well: as a console's fee list beside the bill's
/// lines, which come first, or 字典维护's list beside its tree. Such a list must still show its first name whole at
/// its start, and scrolls across for what lies right of it.
bool lacks_the_room_of_the_screen(Window& window, const Grid& grid)
{
    const int room =
        window.is_in_frame() ? window.outer().parentWidget()->width() : window.screen()->availableGeometry().width();
    if (window.outer().frameGeometry().right() < room - 1)
        return false;
    const Layout& list = grid.definition();
    const Element* name = nullptr;
    for (const Element& element : list.elements) {
        if (element.kind == Element::Kind::field && element.band == Band::detail && element.visible &&
            script_of(element.name) == Script::chinese && (!name || element.area.x() < name->area.x()))
            name = &element;
    }
    const auto* view = grid.findChild<const QAbstractScrollArea*>();
    const int shown = view ? view->viewport()->width() : grid.width();
    EXPECT_TRUE(!name || (name->area.right() + 1) * list.zoom / 100 <= shown)
        << qPrintable(grid.objectName() + ": " + (name ? name->name : QString())) << " reaches past " << shown;
    return true;
}

/// The visible grids of the window that scroll across, so that a column of their rows is out of sight. The print
/// preview shows its page as the paper has it, the filter shows a corner of the caller's rows, and a list may lack the
/// room that the screen has not; they do not count.
QStringList grids_that_scroll_across(Window& window, bool excusing_the_screen = true)
{
    QStringList scrolling;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        auto* grid = dynamic_cast<Grid*>(widget);
        const bool is_a_corner = window.class_name() == "w_filter" && widget->objectName() == "dw_2";
        if (!grid || window_of(grid) != &window || !grid->isVisible() || grid->definition().print.preview ||
            is_a_corner || (excusing_the_screen && lacks_the_room_of_the_screen(window, *grid)))
            continue;
        for (const QScrollBar* bar : grid->findChildren<QScrollBar*>()) {
            if (bar->orientation() == Qt::Horizontal && bar->maximum() > 0)
                scrolling << QString("%1 by %2").arg(grid->objectName()).arg(bar->maximum());
        }
    }
    return scrolling;
}

/// Stores in the first row of each grid that has rows, in every column that it shows as typed or read, the longest
/// value that the column holds: a name or 拼音码 of all its characters, and an amount or a quantity of all its digits.
/// A number that the window takes as typed is the negative one, or else the positive one, where the window refuses
/// that; numbers that the program hands out, and codes, stay as they are.
void fill_with_longest_values(Window& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        auto* grid = dynamic_cast<Grid*>(widget);
        if (!grid || !grid->isVisible() || grid->row_count() == 0 || grid->definition().print.preview)
            continue;
        const Layout& layout = grid->definition();
        for (const Element& element : layout.elements) {
            if (element.kind != Element::Kind::field || element.band != Band::detail || !element.visible ||
                element.edit.kind != EditStyle::Kind::text || !element.edit.mask.isEmpty() ||
                layout.column_index(element.name) < 0)
                continue;
            const ColumnType& type = layout.column(element.name).type;
            const bool is_typed = !layout.read_only && element.tab_order > 0;
            const int limit = element.edit.limit > 0 ? element.edit.limit : type.width;
            if (type.kind == Value::Kind::text && type.width > 0 && script_of(element.name) != Script::none) {
                const QString text = longest_text(script_of(element.name), std::min(limit, type.width), grid->font());
                grid->set_value(1, element.name, Value(text));
            } else if (type.kind == Value::Kind::number && type.width > 0 && (is_typed || type.places > 0)) {
                const QString negative = longest_number(type);
                for (QString text : {negative, negative.mid(1)}) {
                    text = is_typed ? text.left(limit) : text;
                    if (!is_typed || grid->itemchanged(Cell{1, element.name, text}) == 0) {
                        grid->set_value(1, element.name, *type.parse(text));
                        break;
                    }
                }
            }
        }
    }
}

/// Fails where an open window, with the longest values in its grids, reaches out of the screen or the frame, or shows a
/// control or a text cut short; on a screen as wide as 1366 pixels, also where a grid must scroll across.
/// Waits a moment for a window that has grown to be framed anew by the window manager, which answers in its own time,
/// and to have fitted itself into the screen once it is.
void settle_into_the_screen(Window& window)
{
    const QWidget& top = *window.window();
    static_cast<void>(
        QTest::qWaitFor([&] { return window.screen()->availableGeometry().contains(top.frameGeometry()); }, 3'000));
}

void expect_every_window_whole()
{
    const bool is_wide = QGuiApplication::primaryScreen()->availableSize().width() >= 1366;
    for (Window* shown : open_windows()) {
        SCOPED_TRACE(shown->class_name().toStdString());
        fill_with_longest_values(*shown);
        QCoreApplication::processEvents();
        settle_into_the_screen(*shown);
        EXPECT_THAT(out_of_sight(*shown), IsEmpty());
        EXPECT_THAT(cut_texts(shown->outer()), IsEmpty());
        if (is_wide) {
            EXPECT_THAT(grids_that_scroll_across(*shown), IsEmpty());
        }
    }
}

/// The visible trees of the window whose labels reach past their pane, so that it scrolls across.
QStringList trees_that_scroll_across(Window& window)
{
    QStringList scrolling;
    for (QTreeView* tree : window.findChildren<QTreeView*>()) {
        if (window_of(tree) == &window && tree->isVisible() && tree->horizontalScrollBar()->maximum() > 0)
            scrolling << QString("%1 by %2").arg(tree->objectName()).arg(tree->horizontalScrollBar()->maximum());
    }
    return scrolling;
}

/// Fails where an open window, with the rows that a venue really holds in its grids, shows a caption or a value cut
/// short, or a grid that must scroll across, whatever room the window has.
void expect_every_window_whole_with_its_rows()
{
    for (Window* shown : open_windows()) {
        SCOPED_TRACE(shown->class_name().toStdString());
        QCoreApplication::processEvents();
        settle_into_the_screen(*shown);
        EXPECT_THAT(out_of_sight(*shown), IsEmpty());
        EXPECT_THAT(clipped_captions(*shown), IsEmpty());
        EXPECT_THAT(grids_that_scroll_across(*shown, false), IsEmpty());
        EXPECT_THAT(trees_that_scroll_across(*shown), IsEmpty());
    }
}

/// What an operator does in a window to have it show what it does not at its opening, and the name of what it shows
/// then: a console's fees, and the make-up's goods, as a list once 切换 is cleared; the room console a single guest's
/// stay and a group's once their rooms are entered. Each step answers whether the window offered it.
struct FurtherView {
    QStringList windows;
    QString name;
    std::function<bool(Window&)> step;
};

bool clear_tree_or_list(Window& window)
{
    auto* tree_or_list = window.findChild<QCheckBox*>("cbx_1");
    if (!tree_or_list || !tree_or_list->isVisible() || !tree_or_list->isChecked())
        return false;
    QTest::mouseClick(tree_or_list, Qt::LeftButton, {}, QPoint(8, tree_or_list->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_FALSE(tree_or_list->isChecked());
    return true;
}

/// Types the number of a room of the sample venue into the room entry and takes it with Return.
std::function<bool(Window&)> enter_room(const QString& number)
{
    return [number](Window& window) {
        auto* room = window.findChild<QLineEdit*>("sle_1");
        if (!room || !room->isVisible())
            return false;
        QTest::mouseClick(room, Qt::LeftButton);
        room->selectAll();
        QTest::keyClicks(room, number);
        QTest::keyClick(room, Qt::Key_Return);
        QCoreApplication::processEvents();
        return true;
    };
}

const std::vector<FurtherView>& further_views()
{
    static const std::vector<FurtherView> views{
        {{"w_velmora_gl_01", "w_velmora_gl", "w_pc"}, "list", clear_tree_or_list},
        {{"w_velmora_gl"}, "single_stay", enter_room("501")},
        {{"w_velmora_gl"}, "group_stay", enter_room("302")},
    };
    return views;
}

/// Brings forward, with a click on its tab, a page of a visible tab control of the window that has not been in front
/// since `seen` was empty, and names it: the control's name and the page's position from 1. Empty once every page has
/// been. A page that holds tabs of its own has them visited as well.
QString bring_forward_an_unseen_page(Window& window, std::set<std::pair<const QTabBar*, int>>& seen)
{
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        if (!tabs->isVisible() || window_of(tabs) != &window)
            continue;
        seen.insert({tabs, tabs->currentIndex()});
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (!tabs->isTabVisible(tab) || !tabs->isTabEnabled(tab) || seen.contains({tabs, tab}))
                continue;
            seen.insert({tabs, tab});
            const QString page = QString("%1_%2").arg(tabs->parentWidget()->objectName()).arg(tab + 1);
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            QCoreApplication::processEvents();
            EXPECT_EQ(tabs->currentIndex(), tab) << qPrintable(page) << " does not come forward";
            return page;
        }
    }
    return {};
}

class EveryWindow : public WindowTest {
protected:
    EveryWindow()
    {
        register_libraries();
        apply_menu_rights(*m_menu); // as after the login of "system"; the rights editors show its catalogue
    }

    /// Opens each window and runs `look_at` on it once it is shown; then closes every window but those `staying`,
    /// which are opened again before the next where one has closed them. `first` runs before each window opens.
    void open_and_discard_each(const std::function<void(Window&)>& look_at, const QStringList& staying = {},
                               const std::function<void()>& first = {})
    {
        const auto stays = [&](const Window* window) { return staying.contains(window->class_name()); };
        for (const QString& name : window_classes()) {
            if (staying.contains(name))
                continue;
            for (const QString& stayer : staying) {
                if (!is_open(stayer))
                    open(stayer);
            }
            SCOPED_TRACE(name.toStdString());
            if (first)
                first();
            bool was_shown = false;
            QTimer watch; // a modal window holds its opener up
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (Window* window = find_window(name); window && window->is_on_show()) {
                    was_shown = true;
                    watch.stop();
                    look_at(*window);
                    for (Window* open : open_windows()) {
                        if (!stays(open))
                            open->discard();
                    }
                }
            });
            watch.start(20);
            open_window(name, sample_parameter(name));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !is_open(name); }));
            EXPECT_TRUE(was_shown);
        }
    }

    /// A night's business of "system" on top of the sample venue, so that the lists of open bills, checkouts and
    /// takings have rows: two bills checked out and settled, one checked out since, and one still open, the last two
    /// with amounts of six figures and a unit of the longest name; and a fee of the longest name, 拼音码 and price in
    /// the dictionary.
    void do_business(bool with_the_longest_values = true)
    {
        Connection& database = sqlca();
        if (with_the_longest_values) {
            EXPECT_TRUE(store_longest_unit(database));
        }
        RowSet lines("dw_velmora_fyk", database);
        const auto bill_of = [&](int quantity) {
            const std::int64_t number = next_bill_number(database).value().integer();
            lines.reset();
            for (const char* fee : {"010302", "0403", "0307"}) {
                const auto row = add_line(database, lines, {number, fee, {}, "system", DateTime::now()});
                EXPECT_TRUE(row);
                if (row)
                    lines.set_value(*row, "jf_number", quantity);
            }
            EXPECT_TRUE(save_bill(database, lines, {{number}, true}));
            return Bill{number};
        };
        EXPECT_TRUE(check_out(database, {bill_of(2), "system", DateTime::now()}));
        EXPECT_TRUE(check_out(database, {bill_of(12), "system", DateTime::now()}));
        EXPECT_TRUE(settle_takings(database, "system"));
        EXPECT_TRUE(check_out(database, {bill_of(99), "system", DateTime::now()}));
        bill_of(99);
        if (with_the_longest_values) {
            EXPECT_TRUE(store_longest_fee(database));
        }
    }

    /// Takes the window through the pages behind its tabs and its further views in turn, the pages of each view too,
    /// and fails where one of them does not show whole, by `expect_whole`; pictured in `folder`.
    void expect_further_views_whole(Window& window, const QString& folder,
                                    const std::function<void()>& expect_whole = expect_every_window_whole)
    {
        expect_pages_whole(window, folder + window.class_name(), expect_whole);
        for (const FurtherView& view : further_views()) {
            if (!view.windows.contains(window.class_name()))
                continue;
            SCOPED_TRACE(view.name.toStdString());
            if (!view.step(window))
                continue;
            expect_whole();
            screenshot(folder + window.class_name() + "_" + view.name);
            expect_pages_whole(window, folder + window.class_name() + "_" + view.name, expect_whole);
        }
    }

    /// Brings forward in turn each page of the window's tab controls that is behind another as it stands, and fails
    /// where one of them does not show whole; each pictured as `picture` and the page's name.
    void expect_pages_whole(Window& window, const QString& picture, const std::function<void()>& expect_whole)
    {
        std::set<std::pair<const QTabBar*, int>> seen;
        for (QString page = bring_forward_an_unseen_page(window, seen); !page.isEmpty();
             page = bring_forward_an_unseen_page(window, seen)) {
            SCOPED_TRACE(page.toStdString());
            expect_whole();
            screenshot(picture + "_" + page);
        }
    }

private:
    std::unique_ptr<MenuItem> m_menu = m_velmora_main_menu();
};

TEST_F(EveryWindow, OpensOnAnEmptyVenue)
{
    open_and_discard_each([](Window&) {});
}

// Pictures are taken, and captions measured, of the windows with rows in them only. Taking the picture measures the
// values in the grids.
TEST_F(EveryWindow, OpensOnTheSampleVenueAfterANightWithNoCaptionOrValueCutShort)
{
    // The same screen at every scale that the program is tried at.
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableSize(), test_screen_size());
    load_sample_venue();
    do_business();
    open_and_discard_each([this](Window& window) {
        fill_with_longest_values(window);
        screenshot(window.class_name());
        EXPECT_THAT(clipped_captions(window), IsEmpty());
    });
}

// Inside the frame, as a cashier opens them, beside the console that stays open all night.
TEST_F(EveryWindow, FitsTheScreenWithEveryButtonAndFieldInSight)
{
    load_sample_venue();
    do_business();
    open_and_discard_each(
        [&](Window& window) {
            expect_every_window_whole();
            screenshot("in_frame/" + window.class_name());
            expect_further_views_whole(window, "in_frame/");
        },
        {"w_main_window", "w_velmora_gl_01"});
}

// A night of the sample venue, as most venues hold it, shows every grid of every window whole on a screen 1366 pixels
// wide, without scrolling across: a column is as wide as what its rows hold, not as the longest that it could hold.
TEST_F(EveryWindow, ShowsEveryGridOfTheSampleVenueWholeWithoutScrollingAcross)
{
    if (QGuiApplication::primaryScreen()->availableSize().width() < 1366)
        GTEST_SKIP() << "a screen 1366 pixels wide";
    load_sample_venue();
    do_business(false);
    open_and_discard_each(
        [&](Window& window) {
            expect_every_window_whole_with_its_rows();
            screenshot("sample/" + window.class_name());
            expect_further_views_whole(window, "sample/", expect_every_window_whole_with_its_rows);
        },
        {"w_main_window"});
}

// The console opened with F4 while another sheet is open goes into the cascade beside it, and both stay whole.
TEST_F(EveryWindow, OpensTheConsoleWholeBesideEverySheet)
{
    load_sample_venue();
    do_business();
    open_and_discard_each(
        [&](Window& window) {
            if (!window.is_in_frame() || window.class_name() == "w_velmora_gl_01")
                return;
            ASSERT_TRUE(open_window("w_velmora_gl_01"));
            settle();
            expect_every_window_whole();
            screenshot("beside/" + window.class_name());
            expect_further_views_whole(*find_window("w_velmora_gl_01"), "beside/" + window.class_name() + "/");
        },
        {"w_main_window"});
}

// As velmora-open opens a window by its name: at once after the frame, before the window manager has maximised it.
// Each window, looked at once the frame stands maximised on the screen, fits the room that the frame has then.
TEST_F(EveryWindow, OpensEachWindowByNameWholeAsTheFrameComesUp)
{
    load_sample_venue();
    do_business();
    QPointer<Window> frame;
    open_and_discard_each(
        [&](Window& window) {
            if (window.is_in_frame()) {
                const int screen_width = QGuiApplication::primaryScreen()->availableSize().width();
                EXPECT_TRUE(QTest::qWaitFor([&] {
                    return frame && frame->windowHandle() && frame->windowHandle()->isExposed() &&
                           frame->frameGeometry().width() >= screen_width; // it may still count a border
                }));
                QTest::qWait(100); // for what the window manager does after that
            }
            expect_every_window_whole();
            screenshot("by_name/" + window.class_name());
            expect_further_views_whole(window, "by_name/");
        },
        {}, [&] { frame = open_window("w_main_window"); });
}

/// The sweeps above, run again by this test program on a real X server of the common size and of a small one, with a
/// window manager and without one, as a kiosk runs.
class EveryWindowOnARealDesk : public testing::TestWithParam<std::tuple<Desktop::WindowManager, QSize>> {};

INSTANTIATE_TEST_SUITE_P(, EveryWindowOnARealDesk,
                         testing::Combine(testing::Values(Desktop::WindowManager::openbox,
                                                          Desktop::WindowManager::none),
                                          testing::Values(QSize(1366, 768), QSize(1024, 768))),
                         [](const auto& desk) {
                             const QSize screen = std::get<QSize>(desk.param);
                             const bool is_kiosk =
                                 std::get<Desktop::WindowManager>(desk.param) == Desktop::WindowManager::none;
                             return QString("%1%2x%3")
                                 .arg(is_kiosk ? "Kiosk" : "Managed")
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .toStdString();
                         });

TEST_P(EveryWindowOnARealDesk, FitsEveryWindowOnTheScreenWithNoCaptionOrValueCutShort)
{
    const auto [window_manager, screen] = GetParam();
    const Desktop desktop(window_manager, screen);
    EXPECT_EQ(desktop.failures_of_tests("EveryWindow.OpensOnTheSample*:EveryWindow.FitsTheScreen*:"
                                        "EveryWindow.OpensTheConsole*:EveryWindow.OpensEachWindowByName*:"
                                        "EveryWindow.ShowsEveryGridOfTheSampleVenue*",
                                        480'000),
              "");
}

TEST_F(EveryWindow, FindsTheQueryOfEachLayoutUsable)
{
    for (const QString& name : layout_names()) {
        RowSet rows(name, sqlca());
        rows.dberror +=
            [&](const Outcome& failure, int) { ADD_FAILURE() << (name + ": " + failure.error_text).toStdString(); };
        rows.retrieve();
    }
}

} // namespace
