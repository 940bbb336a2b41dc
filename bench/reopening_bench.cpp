// What a window that a cashier opens all day leaves behind in memory at each opening, since a desk runs for days.

#include "basic/globals.h"
#include "basic/installation/installation.h"
#include "bench/bench.h"
#include "platform/ui/application.h"
#include "platform/ui/windows.h"
#include "programs/common/libraries.h"
#include "support/test_database.h"
#include "velmora/shell/w_main_window.h"

#include <QAbstractButton>
#include <QApplication>

#include <malloc.h>

namespace {

/// The heap that is allocated and not freed: the figure leaves the process's resident size aside, since the
/// allocator keeps freed memory for later, and counts what the program still holds.
double bytes_in_use()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Lets posted work run, the windows paint and the closed ones go.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    delete_closed_windows();
}

/// The sample venue, with its head cashier at the frame.
struct Desk {
    TestFolder folder;
    TestDatabase database;
    Application application;

    Desk()
    {
        register_libraries();
        require(sqlca().open(database.address()) && install_schema(sqlca(), "金海湾大酒店") && load_sample(sqlca()));
        globals().gstruserid = "wangfang";
        auto* frame = dynamic_cast<w_main_window*>(open_window("w_main_window"));
        require(frame != nullptr);
        frame->fit_menu_to_operator();
        settle();
    }
    ~Desk()
    {
        discard_windows();
        settle();
        sqlca().close();
        globals() = {};
    }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    /// Opens the window as a sheet of the frame, and closes it with its own button, as a cashier does.
    static void open_and_close(const QString& window, const QString& close_button)
    {
        Window* sheet = open_sheet(window);
        require(sheet != nullptr);
        settle();
        auto* button = sheet->findChild<QAbstractButton*>(close_button);
        require(button != nullptr);
        button->click();
        settle();
        require(find_window(window) == nullptr);
    }
};

/// Kilobytes per opening that stay allocated, after a warm-up that fills what is made once.
double kilobytes_left_per_opening(const QString& window, const QString& close_button)
{
    const Desk desk;
    constexpr int warm_up = 100;
    constexpr int openings = 300;
    for (int opening = 0; opening < warm_up; ++opening)
        Desk::open_and_close(window, close_button);
    const double before = bytes_in_use();
    for (int opening = 0; opening < openings; ++opening)
        Desk::open_and_close(window, close_button);
    return std::max(0.0, bytes_in_use() - before) / openings / 1024;
}

const Figure console("reopening.console", 1, [] { return kilobytes_left_per_opening("w_velmora_gl_01", "cb_7"); });
const Figure reprint("reopening.reprint", 1, [] { return kilobytes_left_per_opening("w_jz_dj_bd", "cb_2"); });
const Figure room_console("reopening.room_console", 1,
                          [] { return kilobytes_left_per_opening("w_velmora_gl", "cb_close"); });

} // namespace
