// A desk runs for days, and a cashier opens the same windows all day: each opening must leave nothing behind.
#include "velmora/program_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTreeWidget>

#include <set>

namespace {

struct DailyWindow {
    QString menu_item; ///< empty for a sheet that the frame opens by name
    QString name;
    QString close_button;

    friend void PrintTo(const DailyWindow& window, std::ostream* out) { *out << window.name.toStdString(); }
};

class ReopenedWindows : public ProgramTest, public testing::WithParamInterface<DailyWindow> {
protected:
    ReopenedWindows()
    {
        load_sample_venue();
        start_as("wangfang");
    }

    /// Opens the window, answers what its controls draw from, and closes it again.
    std::set<qint64> open_and_close()
    {
        const DailyWindow& window = GetParam();
        std::set<qint64> drawn_from;
        const auto look_and_close = [&] {
            drawn_from = palettes_and_icons(*find_window(window.name));
            click(window.close_button);
        };
        if (window.name == "w_change_shift") {
            when_opened(window.name, look_and_close);
            choose_menu(window.menu_item);
        } else {
            if (window.menu_item.isEmpty())
                open_sheet(window.name);
            else
                choose_menu(window.menu_item);
            settle();
            look_and_close();
        }
        settle();
        EXPECT_FALSE(is_open(window.name));
        return drawn_from;
    }

    /// The keys of the palettes and icons from which the window's controls are drawn. A control that was given a
    /// colour of its own, such as the entry that has the focus, is passed over: it draws nothing that the style keeps.
    static std::set<qint64> palettes_and_icons(QWidget& window)
    {
        std::set<qint64> keys;
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->testAttribute(Qt::WA_SetPalette))
                keys.insert(control->palette().cacheKey());
            if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && !button->icon().isNull())
                keys.insert(button->icon().cacheKey());
        }
        for (QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator item(tree); *item; ++item)
                keys.insert((*item)->icon(0).cacheKey());
        }
        return keys;
    }
};

// The style keeps the pictures of buttons, headers and tree branches that it drew in the application's picture
// cache, under the palette and the icon that they were drawn from: a window whose controls got new ones at each
// opening filled the cache a little more each time.
TEST_P(ReopenedWindows, DrawFromTheSamePalettesAndIconsAtEachOpening)
{
    const std::set<qint64> first = open_and_close();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(open_and_close(), first);
    EXPECT_EQ(open_and_close(), first);
}

INSTANTIATE_TEST_SUITE_P(, ReopenedWindows,
                         testing::Values(DailyWindow{"m_14", "w_velmora_gl_01", "cb_7"},
                                         DailyWindow{"m_18", "w_jz_dj_bd", "cb_2"},
                                         DailyWindow{"m_17", "w_op_jz", "cb_1"},
                                         DailyWindow{"", "w_velmora_gl", "cb_close"},
                                         DailyWindow{"m_16", "w_change_shift", "cb_2"}),
                         [](const testing::TestParamInfo<DailyWindow>& info) { return info.param.name.toStdString(); });

} // namespace
