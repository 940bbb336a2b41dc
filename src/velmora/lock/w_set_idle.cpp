#include "velmora/lock/w_set_idle.h"

#include "basic/globals.h"
#include "platform/system/settings_file.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"
#include "velmora/lock/idle_interval.h"

namespace {

/// The seconds in the whole minutes of `text`; nothing when it is no number, or none that can be counted.
std::optional<std::int64_t> seconds_of_minutes(const QString& text)
{
    const std::optional<Decimal> minutes = Decimal::parse(text);
    const std::optional<std::int64_t> whole = minutes ? minutes->to_integer() : std::nullopt;
    return whole ? (Decimal(*whole) * 60).to_integer() : std::nullopt;
}

} // namespace

w_set_idle::w_set_idle()
{
    setWindowTitle("设置屏幕保护时间");
    set_background(this, QColor(166, 202, 240));
    setLayout(down({holding(gb_1, across({grow(sle_1), st_2})), across({gap(), cb_1, cb_2})}));
    set_tab_order({sle_1, cb_1, cb_2});
    resize(300, 0);

    sle_1->constructor += [this] {
        sle_1->setText((Decimal(globals().g_time) / 60).to_string());
        sle_1->selectAll();
    };
    sle_1->keydown += [this](Key pressed) {
        if (pressed == Qt::Key_Return)
            save();
    };
    cb_1->clicked += [this] { save(); };
}

void w_set_idle::save()
{
    if (!sle_1->text().isEmpty()) {
        const std::optional<std::int64_t> seconds = seconds_of_minutes(sle_1->text());
        if (!seconds)
            return tell("提示", "非数字");
        if (!save_idle_seconds(*seconds))
            return tell("提示", "保存失败!" + not_written(idle_interval_file));
    }
    close();
}
