#include "platform/ui/look.h"

#include "platform/ui/stock_texts.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

#include <map>

namespace {

constexpr const char* background_property = "velmora_background";

/// Paints the colour that `set_background` gave a window or a label, before the widget paints itself.
///
/// A palette would give the colour too, but Qt gives every widget under a changed palette a palette of its own, and
/// the style keeps the pictures of buttons, headers and tree branches in the application's picture cache under the
/// palette that drew them: a coloured window that opened again and again left a new set of pictures behind at each
/// opening. Painted so, the window and its controls keep the application's palette and draw from the same pictures.
class BackgroundPainter : public QObject {
public:
    /// Made once and never destroyed: it serves the windows of every application object that a log-off makes anew.
    static BackgroundPainter& instance()
    {
        static auto* painter = new BackgroundPainter; // NOLINT(cppcoreguidelines-owning-memory)
        return *painter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* widget = static_cast<QWidget*>(watched);
            if (const QVariant color = widget->property(background_property); color.isValid())
                QPainter(widget).fillRect(widget->rect(), color.value<QColor>());
        }
        return false;
    }
};

/// The icons made so far, by path. One icon serves every control that shows the picture, since an icon keeps the
/// drawings that it made at each size in the picture cache under a key of its own: a new icon for each window that
/// opened would leave new drawings behind at each opening.
std::map<QString, QIcon>& icons_by_path()
{
    static std::map<QString, QIcon>& icons = []() -> std::map<QString, QIcon>& {
        // Emptied with the application, while the icon engines still stand.
        qAddPostRoutine([] { icons_by_path().clear(); });
        return *new std::map<QString, QIcon>; // NOLINT(cppcoreguidelines-owning-memory)
    }();
    return icons;
}

QString picture_path(const QString& name)
{
    const QFileInfo file(name);
    const QString own_file = "resource/" + file.fileName();
    return QFileInfo(own_file).isFile() ? own_file : ":/resource/" + file.completeBaseName().toLower() + ".svg";
}

void choose_font()
{
    const QString stand_in = "WenQuanYi Micro Hei";
    for (const char* family : {"宋体", "黑体"}) {
        if (!QFontDatabase::hasFamily(family))
            QFont::insertSubstitution(family, stand_in);
    }
    QApplication::setFont(QFont(QFontDatabase::hasFamily("宋体") ? "宋体" : stand_in, 10));
}

} // namespace

void apply_look()
{
    static bool applied = false;
    if (std::exchange(applied, true))
        return;
    QApplication::setStyle("Fusion");
    QApplication::setWindowIcon(icon("velmora"));
    choose_font();
    use_chinese_stock_dialogs();
}

QSize size_of_units(int width, int height)
{
    return {width * 7 / 32, height / 4};
}

QRect rect_of_units(int x, int y, int width, int height)
{
    const QSize offset = size_of_units(x, y);
    return {QPoint(offset.width(), offset.height()), size_of_units(width, height)};
}

QColor color_of(std::int64_t value)
{
    return {static_cast<int>(value & 0xff), static_cast<int>(value >> 8 & 0xff), static_cast<int>(value >> 16 & 0xff)};
}

std::int64_t color_value(const QColor& color)
{
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

void set_background(QWidget* widget, const QColor& color)
{
    const bool is_edit = widget->backgroundRole() == QPalette::Base || widget->inherits("QAbstractScrollArea") ||
                         widget->inherits("QAbstractSpinBox");
    if (!is_edit) {
        widget->setProperty(background_property, color);
        widget->installEventFilter(&BackgroundPainter::instance());
        return widget->update();
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, color);
    widget->setPalette(palette);
}

void set_text_color(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

void set_font_size(QWidget* widget, int points, bool bold)
{
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

QIcon icon(const QString& name)
{
    const QString path = picture_path(name);
    if (!QFileInfo::exists(path))
        return {};
    const auto [known, is_new] = icons_by_path().try_emplace(path);
    if (is_new)
        known->second = QIcon(path);
    return known->second;
}

void paint_picture(QPainter& painter, const QRect& area, const QString& name)
{
    const QSize pixels = painter.deviceTransform().mapRect(area).size();
    // By path, since a file that is put into the resource folder takes the place of the drawing of its name.
    const QString path = picture_path(name);
    const QString key = QString("%1 %2x%3").arg(path).arg(pixels.width()).arg(pixels.height());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QImageReader reader(path);
        reader.setScaledSize(pixels);
        pixmap = QPixmap::fromImageReader(&reader);
        QPixmapCache::insert(key, pixmap);
    }
    painter.drawPixmap(area, pixmap);
}

QSize picture_size(const QString& name)
{
    return QImageReader(picture_path(name)).size();
}
