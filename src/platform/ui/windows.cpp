/*
 * Keeps the classes that windows can be opened from and the list of living windows, and takes a
 * window from its class name to the screen. Both ways of opening run through WindowOpener::open,
 * which creates the window, places it, lists it, raises its events and then shows it. Lookups go
 * through open_windows, so a closed window is no longer found, though it stays in the list until
 * delete_closed_windows frees it.
 */
#include "platform/ui/windows.h"

#include "platform/ui/application.h"
#include "platform/ui/frame_window.h"

#include <QApplication>

#include <map>

namespace {

// The map is made at the first call, so a class can be registered during static initialisation,
// whatever the order of the source files. Its sorting gives window_classes its order.
std::map<QString, WindowClass>& registry()
{
    static std::map<QString, WindowClass> classes;
    return classes;
}

/// Open windows, and closed ones that are not freed yet.
std::vector<QPointer<Window>> living_windows;

// The window with the focus comes first, then the newest on show. A window still in phase
// `opening` is passed over, which is why `place` looks at `window_being_opened` before this
// answer.
Window* active_window()
{
    Window* focused = window_of(QApplication::focusWidget());
    if (focused && focused->is_on_show())
        return focused;
    const std::vector<Window*> windows = open_windows();
    const auto shown = std::find_if(windows.rbegin(), windows.rend(), std::mem_fn(&Window::is_on_show));
    return shown == windows.rend() ? nullptr : *shown;
}

/// The window in whose constructor events or `open` the program stands, if any.
Window* window_being_opened = nullptr;

} // namespace

/// Takes a window through the phases of its opening.
class WindowOpener {
public:
    static Window* open(const QString& name, const Message& parameter, bool as_sheet)
    {
        application().leave_if_ending();
        const auto window_class = registry().find(name);
        if (window_class == registry().end())
            return nullptr;
        // An open window keeps its kind, and the new `parameter` is dropped. A window whose events
        // are still running counts as open too, so opening its class from there answers the same
        // window.
        if (Window* existing = find_window(name)) {
            existing->bring_to_front();
            return existing;
        }
        // Set before the window is created, so that its C++ constructor can already read the
        // parameter.
        window_message() = parameter;
        const QPointer<Window> window = window_class->second.create();
        // find_window compares this name, so it must be set before the window is listed.
        window->setObjectName(name);
        if (as_sheet)
            window->m_kind = Window::Kind::sheet;
        place(*window);
        // Listed before its events run, so that their handlers can find the window by name.
        living_windows.push_back(window);
        prepare(*window);
        // A handler may have closed the window during its constructor events or `open`; it is then
        // not shown.
        if (window->is_open())
            window->appear();
        if (window->m_kind == Window::Kind::modal)
            window->wait_until_closed();
        application().leave_if_ending();
        return window && window->is_open() ? window.data() : nullptr;
    }

private:
    static void place(Window& window)
    {
        Window* active = active_window();
        // A window opened from another's constructor events or `open` belongs to that one,
        // although it is not on show yet.
        window.m_opener = window_being_opened ? window_being_opened : active;
        auto* frame = find_window<FrameWindow>();
        // Without a frame a sheet goes on below and becomes a window of its own, without a parent.
        if (window.m_kind == Window::Kind::sheet && frame)
            return frame->take_sheet(window);
        const bool floats = window.m_kind == Window::Kind::modal || window.m_kind == Window::Kind::popup;
        // A parent keeps a dialog over the frame. Any other window may close before the dialog, and is no parent.
        window.setParent(floats ? frame : nullptr, (floats ? Qt::Dialog : Qt::Window) | window.decoration());
        // Qt heeds a change of modality only while the window is hidden, so this comes before
        // `appear`.
        if (window.m_kind == Window::Kind::modal)
            window.setWindowModality(Qt::ApplicationModal);
        if (!window.m_takes_focus)
            window.setAttribute(Qt::WA_ShowWithoutActivating);
    }

    static void prepare(Window& window)
    {
        // Openings nest: when A opens B in its `open`, the pointer goes from A to B and back to A.
        Window* outer_opening = std::exchange(window_being_opened, &window);
        Control::construct_all(window);
        if (window.is_open())
            window.open();
        window_being_opened = outer_opening;
    }
};

void register_window(const QString& name, WindowClass window_class)
{
    registry()[name] = std::move(window_class);
}

QStringList window_classes()
{
    QStringList names;
    for (const auto& [name, window_class] : registry())
        names << name;
    return names;
}

Message sample_parameter(const QString& name)
{
    const auto found = registry().find(name);
    return found != registry().end() && found->second.sample_parameter ? found->second.sample_parameter() : Message{};
}

Window* open_window(const QString& name, const Message& parameter)
{
    return WindowOpener::open(name, parameter, false);
}

Window* open_sheet(const QString& name, const Message& parameter)
{
    return WindowOpener::open(name, parameter, true);
}

std::vector<Window*> open_windows()
{
    // A snapshot, so that callers can open and close windows while they walk through it.
    std::vector<Window*> windows;
    for (const QPointer<Window>& window : living_windows) {
        if (window && window->is_open())
            windows.push_back(window);
    }
    return windows;
}

Window* find_window(const QString& name)
{
    const std::vector<Window*> windows = open_windows();
    const auto found = std::ranges::find(windows, name, &Window::class_name);
    return found == windows.end() ? nullptr : *found;
}

Window* top_sheet()
{
    const auto* frame = find_window<FrameWindow>();
    const std::vector<Window*> sheets = frame ? frame->sheets() : std::vector<Window*>{};
    return sheets.empty() ? nullptr : sheets.back();
}

void discard_windows()
{
    const std::vector<Window*> windows = open_windows();
    // Newest first, so that a window goes before the one that opened it.
    std::for_each(windows.rbegin(), windows.rend(), std::mem_fn(&Window::discard));
}

void delete_closed_windows()
{
    const std::vector<QPointer<Window>> windows = living_windows;
    std::for_each(windows.rbegin(), windows.rend(), [](const QPointer<Window>& window) {
        // Deleting a widget deletes its Qt children with it. The pointers of windows among them
        // turn null, and this test then skips them.
        if (window && !window->is_open())
            delete &window->outer();
    });
    std::erase_if(living_windows, std::mem_fn(&QPointer<Window>::isNull));
}
