#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

/// Gives the program its style, its font and the Chinese texts of Qt's own dialogs.
void apply_look();

/// Layout units as pixels: one pixel is 32/7 units across and 4 down.
QSize size_of_units(int width, int height);
QRect rect_of_units(int x, int y, int width, int height);

/// A colour as expressions and stored settings give it: red + 256 * green + 65536 * blue.
QColor color_of(std::int64_t value);
std::int64_t color_value(const QColor& color);

/// The colour behind a window's or a label's text, or inside an edit. A window or a label is painted in it rather than
/// given a palette, so that its controls keep the application's palette and the style's pictures drawn from it.
void set_background(QWidget* widget, const QColor& color);
void set_text_color(QWidget* widget, const QColor& color);
void set_font_size(QWidget* widget, int points, bool bold = false);

/// A picture by its file name, such as "yes.bmp": the file in the working folder's `resource` folder if there is
/// one, otherwise the program's own drawing of that name. Null when neither exists.
QIcon icon(const QString& name);
/// Paints such a picture over the whole of `area`.
void paint_picture(QPainter& painter, const QRect& area, const QString& name);
/// The picture's own size.
QSize picture_size(const QString& name);
