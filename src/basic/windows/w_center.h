#pragma once

#include "basic/windows/printing_window.h"
#include "platform/values/value.h"

class RowSet;

/// The ancestor of the working windows, which open as sheets in the frame's top left corner.
class w_center : public PrintingWindow {
public:
    w_center();

    bool cancel_retrieve = true; ///< true while a running retrieval may go on
    Event<> cancel_retrieve_event{
        this, "cancel_retrieve_event"}; ///< raised by the wait popup's button; clears `cancel_retrieve`

    // The columns of the grid last given to wf_set_init(), in its order.
    QStringList str_column; ///< their names
    std::vector<ColumnType> column_type;
    QStringList column_text; ///< their headings; empty where there is none
    QStringList str_visible; ///< a flag for each, "0" at first
    int lngcnt = 0;          ///< how many there are

    void wf_set_init(const RowSet& grid);

    // Hooks for a window with a splitter: they lay out the bar, and the panes beside it.
    virtual void wf_resizebar() {}
    virtual void wf_resizepanel() {}
};
