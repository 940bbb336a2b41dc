#include "basic/functions/gf_get_xh.h"

#include "basic/globals.h"

#include <QDeadlineTimer>
#include <QThread>

QString gf_get_xh()
{
    QString& last_serial = globals().gstrcurdate;
    for (const QDeadlineTimer patience(std::chrono::seconds(2)); !patience.hasExpired(); QThread::msleep(1)) {
        const RowOutcome now = sqlca().now();
        if (!now)
            break;
        const QString serial = now.value().time().to_string().remove('-').remove(' ').remove(':');
        if (serial > last_serial)
            return last_serial = serial;
    }
    return {};
}
