#pragma once

#include <QColor>
#include <QImage>

#include <functional>

// What a picture of a control shows, pixel by pixel: for colours that no property tells.

using PixelTest = std::function<bool(const QColor&)>;

/// The colour that most pixels have: the background, as a rule.
QColor most_common_color(const QImage& picture);
int count_pixels(const QImage& picture, const PixelTest& is_wanted);
/// How many columns of pixels hold at least one that is wanted.
int count_columns(const QImage& picture, const PixelTest& is_wanted);

/// Clearly blue, also where a letter's edge blends it with the background.
bool is_blue(const QColor& pixel);
bool is_dark(const QColor& pixel);
