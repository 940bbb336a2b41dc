#include "velmora/lock/idle_interval.h"

#include "basic/globals.h"
#include "platform/system/settings_file.h"

namespace {

constexpr const char* file_name = "screen_protect.ini";

} // namespace

std::int64_t stored_idle_seconds()
{
    return read_lines(file_name).value_or(QStringList()).value(0).toLongLong();
}

void save_idle_seconds(std::int64_t seconds)
{
    globals().g_time = seconds;
    static_cast<void>(write_lines(file_name, {QString::number(seconds)}));
    arm_idle_timer();
}

void arm_idle_timer()
{
    application().set_idle_time(std::chrono::seconds(globals().g_time));
}
