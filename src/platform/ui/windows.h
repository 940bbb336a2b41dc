#pragma once

#include "platform/ui/window.h"

// Windows are opened by class name, so that a library can open one that lies further up. At most one window of
// a class is open; opening it again brings it to the front.

struct WindowClass {
    std::function<Window*()> create;
    /// For a window that cannot open without a parameter: makes one, so that it can be opened on its own.
    std::function<Message()> sample_parameter;
};

void register_window(const QString& name, WindowClass window_class);

template<class T>
void register_window(const QString& name, std::function<Message()> sample_parameter = {})
{
    register_window(name, WindowClass{[]() -> Window* { return new T; }, std::move(sample_parameter)});
}

/// The names of all registered classes, in order.
QStringList window_classes();
/// The parameter with which the class can be opened on its own; empty for most.
Message sample_parameter(const QString& name);

/// Opens a window as its kind says and leaves `parameter` in the message object for it. Waits for a modal one.
/// Answers the window, or null when the class is unknown or the window has closed by then.
Window* open_window(const QString& name, const Message& parameter = {});
/// Opens a window inside the frame, whatever its kind.
Window* open_sheet(const QString& name, const Message& parameter = {});

/// The open windows, oldest first.
std::vector<Window*> open_windows();
Window* find_window(const QString& name);
/// The sheet in front, if any.
Window* top_sheet();

template<class T>
T* find_window()
{
    for (Window* window : open_windows()) {
        if (auto* found = dynamic_cast<T*>(window))
            return found;
    }
    return nullptr;
}

/// Closes every window without asking or telling it.
void discard_windows();
/// Frees the closed windows. Only safe while no handler runs.
void delete_closed_windows();
