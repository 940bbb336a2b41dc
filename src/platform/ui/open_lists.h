#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

// What the keys do in a list that has dropped down, as cashiers know it from their desks: Return picks the highlighted
// choice; Tab and Shift+Tab keep it, close the list and go on to the next or the previous field; Esc closes the list
// alone, and never the window. A list also closes when the focus leaves its window.

/// Takes a Tab or Shift+Tab typed in the open list of any drop-down (a combo box, also one in a grid's cell): picks the
/// highlighted choice as Return does, closes the list, and hands the key on to the control that the list belongs to.
/// Answers whether the key was such a one.
bool tab_out_of_open_list(const QKeyEvent& event);

/// A list that a window hangs below a one-line entry while something is typed into it, such as a list of bills or of
/// rooms, and that behaves as the list of a drop-down. The list is a child of the entry's window and takes no focus;
/// the entry keeps it and its own keys.
/// It has dropped down once the cashier types into the entry, or moves in the list, while it is shown; a list that
/// the window merely shows, as it opens, has not, and leaves Esc and Tab to the window. Either closes when the focus
/// leaves for another window or program; a message box only borrows the focus.
/// A list that holds no row is not drawn: showing it leaves it out of sight, and it goes once its last row goes (a
/// list tells of its rows by sending itself rows_changed_event()). The window shows it again as rows come.
class ListBelow : public QObject {
public:
    /// For a list that answers `row_count()`, such as a grid. Its rows are only offered to choose from, so a read of
    /// them at a command lets the command go on.
    template<class List>
    ListBelow(QLineEdit& entry, List& list) : ListBelow(entry, list, [&list] { return list.row_count(); })
    {
        list.offer_choices();
    }
    ListBelow(QLineEdit& entry, QWidget& list, std::function<int()> row_count);
    ~ListBelow() override;
    ListBelow(const ListBelow&) = delete;
    ListBelow& operator=(const ListBelow&) = delete;

    /// Runs when Tab leaves the entry while the list is open, to keep the highlighted choice. It answers whether the
    /// focus may go on; when it may not, as when the choice was refused, the Tab does nothing more.
    std::function<bool()> tabbed = [] { return true; };

    /// Offers a key that is about to reach the focused `receiver`. Answers true when the key was the open list's own
    /// and must go nowhere else: Esc, which closes the list, or a Tab that may not go on.
    static bool take_key(QWidget& receiver, const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool is_shown() const;
    bool take(const QKeyEvent& event);

    QWidget& m_entry;
    QPointer<QWidget> m_list;
    std::function<int()> m_row_count;
    bool m_has_dropped = false;
};
