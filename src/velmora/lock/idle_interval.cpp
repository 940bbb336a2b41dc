#include "velmora/lock/idle_interval.h"

#include "basic/globals.h"
#include "platform/system/settings_file.h"

std::int64_t stored_idle_seconds()
{
    return read_lines(idle_interval_file).value_or(QStringList()).value(0).toLongLong();
}

bool save_idle_seconds(std::int64_t seconds)
{
    // The lock keeps the interval that it had, rather than one that the next start would not know.
    if (!write_lines(idle_interval_file, {QString::number(seconds)}))
        return false;
    globals().g_time = seconds;
    arm_idle_timer();
    return true;
}

void arm_idle_timer()
{
    application().set_idle_time(std::chrono::seconds(globals().g_time));
}
