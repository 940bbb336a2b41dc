#include "basic/services/nca_tooltips.h"

#include "platform/ui/dialogs.h"
#include "platform/values/gbk.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace {

/// The whole characters at the start of `text` that fit into so many GBK bytes.
QString cut_to_bytes(QString text, int bytes)
{
    text.truncate(bytes);
    while (!text.isEmpty() && (to_gbk(text).size() > bytes || text.back().isHighSurrogate()))
        text.chop(1);
    return text;
}

} // namespace

nca_tooltips::~nca_tooltips()
{
    if (!m_tools.empty())
        QToolTip::hideText();
}

int nca_tooltips::addtool(QWidget* object, const QString& tiptext, int flags)
{
    const int uid = toolid++;
    if (!object) {
        tell("Error", "Cannot register object in the toolwindow control!", MessageBox::Icon::stop);
        return -1;
    }
    m_tools[uid] = {object, object->rect(), cut_to_bytes(tiptext, 80), flags};
    object->installEventFilter(this);
    if (!(flags & ttf_subclass))
        object->setMouseTracking(true); // so that `mousemove` comes, and can relay
    return uid;
}

void nca_tooltips::settiptext(const QWidget* object, int uid, const QString& tiptext)
{
    if (Tool* tool = find_tool(object, uid)) {
        tool->text = cut_to_bytes(tiptext, 255);
        show_tracking_tip();
    }
}

void nca_tooltips::updatetiprect(const QWidget* object, int uid, int left, int top, int right, int bottom)
{
    if (Tool* tool = find_tool(object, uid))
        tool->area = QRect(left, top, right - left, bottom - top);
}

void nca_tooltips::setfont(const QFont& font)
{
    m_font = font;
    show_tracking_tip();
}

void nca_tooltips::settrack(const QWidget* object, int uid, bool status)
{
    if (!find_tool(object, uid))
        return;
    if (status) {
        m_tracked_id = uid;
        show_tracking_tip();
    } else if (m_tracked_id == uid) {
        m_tracked_id = 0;
        QToolTip::hideText();
    }
}

void nca_tooltips::settipposition(int x, int y)
{
    m_track_position = {x, y};
    show_tracking_tip();
}

bool nca_tooltips::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Leave && receiver == m_relayed)
        m_relayed = nullptr;
    return event->type() == QEvent::ToolTip &&
           show_tip_at(static_cast<QWidget*>(receiver), static_cast<QHelpEvent*>(event)->pos());
}

nca_tooltips::Tool* nca_tooltips::find_tool(const QWidget* object, int uid)
{
    const auto entry = m_tools.find(uid);
    return entry != m_tools.end() && entry->second.control == object ? &entry->second : nullptr;
}

bool nca_tooltips::show_tip_at(const QWidget* object, QPoint pointer)
{
    for (const auto& [uid, tool] : m_tools) {
        const bool hears_pointer = !(tool.flags & ttf_track) && ((tool.flags & ttf_subclass) || m_relayed == object);
        if (tool.control != object || !hears_pointer || !tool.area.contains(pointer))
            continue;
        const QPoint place =
            (tool.flags & ttf_centertip) ? QPoint(tool.area.center().x(), tool.area.bottom()) : pointer;
        QToolTip::showText(object->mapToGlobal(place), markup_of(tool), tool.control, tool.area);
        return true;
    }
    return false;
}

void nca_tooltips::show_tracking_tip()
{
    if (m_tracked_id == 0)
        return;
    // Qt leaves a tip where it is while its text stays the same, so the place goes into the text, unseen.
    const QString place = QString("<!-- %1 %2 -->").arg(m_track_position.x()).arg(m_track_position.y());
    const QString markup = markup_of(m_tools.at(m_tracked_id));
    QToolTip::showText(m_track_position, markup.isEmpty() ? markup : markup + place, nullptr, {},
                       std::numeric_limits<int>::max());
    // Qt puts a tip below and beside the point, out of the pointer's way; a tracking tip stands at the point.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::ToolTip && window->isVisible())
            window->move(window->pos() + m_track_position - window->geometry().topLeft());
    }
}

// Qt has one font for all tips and guesses whether a text is markup, so each tip is written out as markup.
QString nca_tooltips::markup_of(const Tool& tool) const
{
    if (tool.text.isEmpty())
        return {};
    const QFontInfo font(m_font.value_or(QToolTip::font()));
    const QString style = QString("white-space:pre; font-family:'%1'; font-size:%2px; font-weight:%3; font-style:%4")
                              .arg(font.family().toHtmlEscaped(), QString::number(font.pixelSize()),
                                   QString::number(font.weight()), font.italic() ? "italic" : "normal");
    return QString(R"(<p dir="%1" style="%2">%3</p>)")
        .arg((tool.flags & ttf_rtlreading) ? "rtl" : "ltr", style, tool.text.toHtmlEscaped());
}
