#pragma once

/// The switch for the desktop's taskbar.
class u_taskbar {
public:
    /// Asks to hide the taskbar (true) or to show it. The desktops that we run on keep their panels to themselves,
    /// so no taskbar is found, which has no effect and is no error.
    void uf_show_hide_taskbar(bool /*blnshowhide*/) {}
};
