#pragma once

#include "platform/grid/row_set.h"
#include "platform/ui/actions.h"
#include "platform/ui/control.h"

#include <QFrame>
#include <QTimer>

class CellEditor;
class QHelpEvent;
class GridView;

/// What lies under the pointer in a grid.
struct Hit {
    int row = 0;                      ///< 0 outside the detail rows
    const Element* element = nullptr; ///< null on blank space
    QPoint position;                  ///< within the element, where there is one
    Qt::KeyboardModifiers modifiers;

    QString name() const { return element ? element->name : QString(); }
};

/// A cell, and the text that is typed or chosen in it.
struct Cell {
    int row = 0;
    QString column;
    QString text;
};

/// The control that shows, edits and prints a RowSet.
///
/// Typed text reaches its row when the cell is left or on accept_text(), not because a button took the focus.
class Grid : public ControlOf<QFrame>, public RowSet {
public:
    explicit Grid(const QString& layout_name = {});
    ~Grid() override;

    Event<Hit> clicked{this, "clicked"}; ///< before the clicked row becomes current; the answer 1 keeps it from that
    Event<Hit> doubleclicked{this, "doubleclicked"};
    Event<Hit> buttonclicked{this, "buttonclicked"}; ///< a button in a row makes its row current first
    Event<Cell> editchanged{this, "editchanged"};    ///< after each typed change of the text
    /// A new value is about to be stored. The answer 1 refuses it and keeps the cell; 2 drops it and lets go.
    Event<Cell> itemchanged{this, "itemchanged"};
    /// A text was refused. The answer 0 shows the grid's own message, 1 none; 3 drops the text and lets go.
    Event<Cell> itemerror{this, "itemerror"};
    Event<Cell> itemfocuschanged{this, "itemfocuschanged"};
    Event<> enterpressed{this, "enterpressed"};   ///< the answer 1 keeps Enter from going to the next row
    Event<> margindragged{this, "margindragged"}; ///< on a ruler of the preview

    bool accept_text() override;

    /// The column that takes the input; empty when there is none.
    const QString& current_column() const { return m_current_column; }
    /// False for a column that takes no input, and when the text being typed is refused.
    bool set_current_column(const QString& column);
    /// Goes where Tab or Shift+Tab goes: to the next cell that takes input, or out of the grid.
    void tab(bool forward);

    /// The text in the current cell's editor.
    QString edit_text() const;
    /// The caret's place in it, 1 before the first character; -1 where no text is being edited.
    int caret() const;
    /// Selects `length` characters from `start`, counted from 1.
    void select_text(int start, int length);
    void allow_input_method(bool allowed);
    bool allows_input_method() const { return m_allows_input_method; }
    /// Marks rows that are only offered to choose from, as the bills below an entry or a list of fees: a command at
    /// which they are read again goes on, where the rows of any other grid that it brings end it (ReadAgain::shown).
    void offer_choices() { m_offers_choices = true; }
    /// Reads what could not be read, and tells a failure as any read does. True when nothing is missing and nothing
    /// came that the cashier has not seen: only then may a check or a command go by the rows.
    bool is_read_as_shown();

    /// Makes the nearest existing row current and brings it into view; in the preview, its page.
    void scroll_to_row(int row);
    /// Scrolls on, or back for a negative count. The current row goes along.
    void scroll_rows(int count);
    void scroll_pages(int count);

    /// On the present paper.
    int page_count() const;
    /// The page that the preview shows.
    int current_page() const;
    /// Prints on the default printer, without a dialog. A failure is shown, and answers false.
    bool print();

    /// Where an element is in the grid, for that row and once scrolled into view. Empty when it is not shown.
    QRect reveal(int row, const QString& name);

    /// How wide the grid must be to show its columns whole, beside a vertical scroll bar.
    int whole_width() const;
    /// How wide the grid must be to show whole its columns up to `column`, that one included: the narrowest to which
    /// it may give way, scrolling across for the rest, and still show what it is about.
    int whole_width_to(const QString& column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void changed(Change change) override;
    void keep_responsive() override;
    void show_error(const Outcome& failure) override;
    /// What could not be read is read again at the cashier's next action in the window.
    void read_failed() override;
    void widened(int by) override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    GridView& view() const;
    /// Shows the whole text of a cell that is drawn cut short, where the pointer rests on it.
    bool show_whole_text(QWidget& surface, const QHelpEvent& rest);
    void refresh();
    void replace_view(std::unique_ptr<GridView> next);

    bool takes_input(int row, const Element& element) const;
    std::vector<const Element*> input_fields(int row) const;
    const Element* current_field() const;
    bool enter_cell(int row, QString column);
    /// Tab brings the focus in at the current row's first field, Shift+Tab at its last, so that every round of Tab
    /// visits every field, and not only those after the one that had the focus last.
    void enter_by_tab(bool forward);
    void settle_current_cell();
    void place_editor();
    ReadAgain read_what_is_missing();
    void start_editing(const Element& field, const Value& stored);
    bool store(const Cell& cell, const std::optional<Value>& typed);
    void choose(const Choice& choice);

    bool move_by_key(const Key& key);
    bool press_button_by_key(const QKeyEvent& event);
    void use_mouse(const QMouseEvent& event, const Hit& hit, bool on_editor);
    bool press(const Hit& hit);

    std::unique_ptr<GridView> m_view;
    std::unique_ptr<CellEditor> m_editor;
    QTimer m_refresh_timer;
    QString m_current_column;
    Cell m_focused_cell;                     ///< the one that `itemfocuschanged` last named
    const Record* m_edited_record = nullptr; ///< with the column, the cell whose value the editor holds
    QString m_edited_column;
    const Element* m_pressed_button = nullptr;
    bool m_is_accepting = false;
    bool m_allows_input_method = true;
    bool m_offers_choices = false;
    bool m_look_changed = true;
};
