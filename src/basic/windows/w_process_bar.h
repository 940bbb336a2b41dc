#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/window.h"

/// The popup that a sheet shows while it retrieves. The sheet opens it, writes the count into it and closes it;
/// its button asks that sheet to stop.
class w_process_bar : public Window {
public:
    w_process_bar();

    Button* cb_1 = add<Button>("cb_1", "关闭");       ///< stops the retrieval
    Label* st_1 = add<Label>("st_1", "请等待......"); ///< how far it has come
};
