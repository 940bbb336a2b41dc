/*
 * Reads pictures pixel by pixel, either to find the prevailing colour or to count the pixels and
 * columns that pass a test such as is_blue().
 */
#include "support/pixels.h"

#include <algorithm>
#include <map>

QColor most_common_color(const QImage& picture)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    // Among equal counts the lowest QRgb value wins, as the map is sorted and max_element() keeps
    // the first. An empty picture gives an invalid colour.
    return counts.empty() ? QColor()
                          : QColor(std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first);
}

int count_pixels(const QImage& picture, const PixelTest& is_wanted)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += is_wanted(picture.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

int count_columns(const QImage& picture, const PixelTest& is_wanted)
{
    int count = 0;
    for (int x = 0; x < picture.width(); ++x)
        count += count_pixels(picture.copy(x, 0, 1, picture.height()), is_wanted) > 0 ? 1 : 0;
    return count;
}

bool is_blue(const QColor& pixel)
{
    // (80, 90, 200) passes; (120, 120, 255) is too pale.
    return pixel.blue() > 150 && pixel.red() < 100 && pixel.green() < 100;
}

bool is_dark(const QColor& pixel)
{
    return pixel.lightness() < 60;
}
