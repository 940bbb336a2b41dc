#pragma once

#include "platform/ui/control.h"
#include "platform/ui/message.h"

#include <QPointer>

class QEventLoop;

/// A window of the program. It is opened by class name (windows.h), in three phases: its C++ constructor
/// creates all controls and adds the handlers, then the controls' `constructor` events run, then `open`.
class Window : public QWidget {
public:
    enum class Kind {
        separate, ///< a window of its own
        sheet,    ///< inside the frame; separate where there is no frame
        modal,    ///< its opener waits until it closes
        popup,    ///< floats over its opener, and takes input during long work
    };

    Event<> open{this, "open"};
    Event<> closequery{this, "closequery"}; ///< the answer 1 refuses the closing
    Event<> closing{this, "closing"};
    Event<QSize> resized{this, "resized"};
    Event<Key> key{this, "key"}; ///< every key pressed in one of its controls

    Kind kind() const { return m_kind; }
    QString class_name() const { return objectName(); }
    /// The window that was active when this one opened, while that is still there.
    Window* opener() const { return m_opener; }
    bool is_open() const { return m_phase != Phase::closed; }
    bool is_on_show() const { return m_phase == Phase::shown; }
    /// True for a sheet that has opened inside the frame, which stands where the frame's cascade puts it.
    bool is_in_frame() const { return m_sheet_border != nullptr; }

    /// Asks `closequery`, then raises `closing`. The object lives on until no handler runs any more.
    bool close();
    /// Closes and leaves `result` in the message object for the opener.
    bool close_with(const Message& result);
    /// Closes without asking or telling.
    void discard();

    /// What stands for the window on the screen: a sheet's border in the frame, otherwise the window itself.
    QWidget& outer();
    /// Moves the window on the screen, or a sheet in the frame.
    void move_to(QPoint position);
    void center_on_screen();
    void bring_to_front();
    /// Moves the focus to the next control after the focused one, in tab order and around, of those whose access
    /// key is `key`. False, and nothing moves, unless several controls share it.
    bool focus_next_owner_of(const QKeySequence& key);

    /// A control with a preferred width would take `by` pixels more (fewer where negative): a grid whose column has
    /// widened to its longest value. Its narrowest stays: below its new width the grid gives the widening back, where
    /// the column yields, or scrolls. A window on show takes the new width where its room allows.
    void widen_preference(QWidget& control, int by);

protected:
    template<class T, class... Args>
    T* add(const char* name, Args&&... args)
    {
        return Control::make<T>(this, name, std::forward<Args>(args)...);
    }

    void set_kind(Kind kind) { m_kind = kind; }
    /// The designed size in layout units. The window grows beyond it where its controls need more, and stays within
    /// the screen, or a sheet within the frame's client area.
    void set_size(int width, int height);
    /// Gives `control` `width` pixels, as a minimum width does, where the screen or the frame has room for them.
    /// Where it has not, the control gives way as far as the window must to fit, down to `narrowest` or its minimum
    /// size hint: a grid then scrolls. Controls give way in the order in which they were given their preference.
    void prefer_width(QWidget& control, int width, int narrowest = 0) { prefer_width({&control}, width, narrowest); }
    /// The same for controls that share one place, as the pages of a stack: they give way together.
    void prefer_width(std::initializer_list<QWidget*> sharing, int width, int narrowest = 0);
    /// The control keeps no preferred width, and needs `width` at least: as where the operator moves a splitter.
    void stop_preferring(QWidget& control, int width);
    /// Lays `panes`, an arrangement across, down instead where the room lacks the width for them across at their
    /// preferred widths: before any control gives way, and across again once the room has it.
    void go_down_where_narrow(QLayout* panes);
    /// The designed size is then the one to which the window is restored.
    void open_maximized() { m_opens_maximized = true; }
    void remove_close_box() { m_has_close_box = false; }
    void remove_border() { m_has_border = false; }
    /// For a window that only shows how work comes along, such as a splash or a progress box: it opens without taking
    /// the focus, and the keys typed meanwhile go on to the window that has them, or wait for the one that comes.
    void open_without_focus() { m_takes_focus = false; }
    /// Tab visits these controls in this order, and no others. Without it, all in the order of creation.
    void set_tab_order(std::vector<QWidget*> controls) { m_tab_order = std::move(controls); }
    /// Gives Esc something to do in this window, where otherwise it does nothing.
    void on_escape(std::function<void()> action);

    /// For a window with windows inside it: closes them, and answers false when one refuses.
    virtual bool close_inner_windows() { return true; }

    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool forward) override;

private:
    enum class Phase { opening, shown, closed };
    friend class WindowOpener;
    friend class FrameWindow;

    Qt::WindowFlags decoration() const;
    /// The controls that Tab visits, in its order.
    std::vector<QWidget*> tab_stops() const;
    /// The most that the window may take: the screen's free area, or the frame's client area for a sheet.
    QSize room() const;
    /// Makes the window as large as its controls need, and no larger than `room` where they can do with less.
    void fit_controls(QSize room);
    /// Lays each of `m_going_down` across where `width` holds it so, and else down.
    void arrange_for(int width);
    /// Takes up to `shortfall` pixels from the first preferred width that still has some to give, and answers whether
    /// one had.
    bool give_way(int shortfall);
    /// Fits a window again that the window manager's frame around it pushes past the screen.
    void fit_within_frame();
    /// Where the window manager has not yet told of the window's frame, fits the window to the room that the frame
    /// leaves it once it has.
    void await_frame();
    void take_frame_if_known();
    /// A sheet that its room once made smaller than it wants to be takes what `room` now has, with its controls at
    /// their preferred widths again where that is enough: the frame's client area grows, for instance, when the
    /// window manager maximises the frame after the sheet has opened.
    void grow_into(QSize room);
    void appear();
    void wait_until_closed();

    Kind m_kind = Kind::separate;
    Phase m_phase = Phase::opening;
    bool m_awaits_its_frame = false; ///< shown or grown before the window manager told of its frame
    bool m_has_close_box = true;
    bool m_has_border = true;
    bool m_takes_focus = true;
    bool m_opens_maximized = false;
    bool m_is_closing = false;
    bool m_was_placed = false;
    std::vector<QWidget*> m_tab_order;
    struct Preference {
        std::vector<QPointer<QWidget>> controls; ///< those sharing one place; the first leads
        int width;
        int narrowest;

        /// The first of the controls that still lives; null when none does.
        QWidget* leader() const
        {
            const auto found = std::ranges::find_if(controls, [](const auto& control) { return control; });
            return found == controls.end() ? nullptr : found->data();
        }
    };
    std::vector<Preference> m_preferring;
    std::vector<QPointer<QLayout>> m_going_down; ///< arrangements across that go down where the room is narrow
    QSize m_wanted;                ///< what the window takes where its room allows: designed, and grown to its controls
    bool m_is_fitted_down = false; ///< smaller than it wants, for want of room
    QPointer<Window> m_opener;
    QWidget* m_sheet_border = nullptr;
    QEventLoop* m_modal_loop = nullptr;
};

/// The window that `widget` is or lies in, if any.
Window* window_of(QWidget* widget);
