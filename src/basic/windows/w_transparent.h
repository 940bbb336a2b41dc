#pragma once

#include "basic/services/nvo_transparent.h"
#include "platform/ui/window.h"

#include <memory>

/// The ancestor of windows with see-through controls.
class w_transparent : public Window {
public:
    w_transparent();

    Event<> ue_postopen{this, "ue_postopen"}; ///< raised by `open`, for descendants
    Event<> ue_paint{this, "ue_paint"};       ///< the window has been painted

    /// Null until a descendant makes the service; it ends when the window closes.
    std::unique_ptr<nvo_transparent> iuo_transparent;

protected:
    bool event(QEvent* event) override;
};
