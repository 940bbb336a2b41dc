#pragma once

#include "platform/ui/frame_window.h"
#include "platform/values/value.h"

/// The frame in which the whole module works. It asks before it closes, and then records the run in the work log.
class w_main_window : public FrameWindow {
public:
    w_main_window();
    ~w_main_window() override;

    /// Shows the main menu as the operator who is now logged in may use it.
    void fit_menu_to_operator();

    /// Reads the server's clock into `d_date`, which a failure leaves as it is.
    void wf_getdate();
    void wf_enter() { center_on_screen(); }

    Value d_date; ///< the server's time when the frame opened
};
