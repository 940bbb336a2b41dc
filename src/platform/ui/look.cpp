#include "platform/ui/look.h"

#include "platform/ui/stock_texts.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

namespace {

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
    QPalette palette = widget->palette();
    palette.setColor(is_edit ? QPalette::Base : QPalette::Window, color);
    widget->setPalette(palette);
    if (!is_edit)
        widget->setAutoFillBackground(true);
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
    return QFileInfo::exists(path) ? QIcon(path) : QIcon();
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
