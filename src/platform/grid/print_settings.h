#pragma once

#include "platform/system/printers.h"

#include <QMargins>

/// How a layout goes to paper, and how its preview looks.
struct PrintSettings {
    enum class Pages { all, even, odd };
    enum class Color { printer_default, single, full };
    enum class Duplex { printer_default, one_side, both_sides };
    enum class Quality { printer_default, high, medium, low };

    Paper paper;
    Orientation orientation = Orientation::printer_default;
    QMargins margins{1000, 1000, 1000, 1000}; ///< in hundredths of a millimetre
    int scale = 100;                          ///< per cent
    int copies = 1;
    bool collate = true;
    QString page_range; ///< such as "1,3,5-12"; empty for every page
    Pages pages = Pages::all;
    Color color = Color::printer_default;
    Duplex duplex = Duplex::printer_default;
    Quality quality = Quality::printer_default;
    QString document_name;
    QString file_name; ///< a PDF to write in place of printing

    bool preview = false;
    bool rulers = false;
    int preview_zoom = 100; ///< per cent

    /// Whether a grid can be shown at this zoom, in the preview or outside it.
    static constexpr bool is_zoom(std::int64_t per_cent) { return per_cent >= 1 && per_cent <= 1000; }
};
