#pragma once

#include "platform/ui/windows.h"

/// A window that a test puts together itself.
class ScratchWindow : public Window {
public:
    using Window::add;
    using Window::go_down_where_narrow;
    using Window::on_escape;
    using Window::prefer_width;
    using Window::set_tab_order;

    /// Registers a window class whose constructor is `build`.
    static void define(const QString& name, Kind kind, const std::function<void(ScratchWindow&)>& build)
    {
        register_window(name, WindowClass{[kind, build]() -> Window* {
                            auto* window = new ScratchWindow;
                            window->set_kind(kind);
                            window->resize(640, 360);
                            build(*window);
                            return window;
                        }});
    }
};
