#include "programs/common/libraries.h"
#include "support/window_test.h"
#include "velmora/menus/main_menus.h"

#include <QTest>

namespace {

class EveryWindow : public WindowTest {
protected:
    EveryWindow()
    {
        register_libraries();
        globals().menu = m_menu.get(); // as after a login; the rights editors show it
    }

    /// Pictures are taken of the windows with rows in them only.
    void open_and_discard_each(bool take_pictures)
    {
        for (const QString& name : window_classes()) {
            SCOPED_TRACE(name.toStdString());
            bool was_shown = false;
            QTimer watch; // a modal window holds its opener up
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (const Window* window = find_window(name); window && window->is_on_show()) {
                    was_shown = true;
                    watch.stop();
                    if (take_pictures)
                        screenshot(name);
                    discard_windows();
                }
            });
            watch.start(20);
            open_window(name, sample_parameter(name));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !is_open(name); }));
            EXPECT_TRUE(was_shown);
        }
    }

private:
    std::unique_ptr<MenuItem> m_menu = m_velmora_main_menu();
};

TEST_F(EveryWindow, OpensOnAnEmptyVenue)
{
    open_and_discard_each(false);
}

TEST_F(EveryWindow, OpensOnTheSampleVenue)
{
    load_sample_venue();
    open_and_discard_each(true);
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
