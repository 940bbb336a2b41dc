#pragma once

#include "platform/grid/grid.h"

/// Scrolls a list for Up, Down, Page Up and Page Down pressed in the entry that belongs to it.
inline void scroll_by_key(Grid& list, Key key)
{
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        list.scroll_rows(key == Qt::Key_Up ? -1 : 1);
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        list.scroll_pages(key == Qt::Key_PageUp ? -1 : 1);
}
