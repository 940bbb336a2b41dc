#pragma once

#include "platform/database/outcome.h"
#include "platform/expression/expression.h"
#include "platform/grid/layout.h"
#include "platform/grid/row_store.h"
#include "platform/ui/event.h"

#include <QHash>

#include <map>

class Connection;

/// The rows that stand on one printed page; without a page, all of them.
struct PageSpan {
    int number = 1;
    int page_count = 1;
    int first_row = 1;
    int last_row = std::numeric_limits<int>::max();
    /// A page has no current row: what marks it on screen, a colour or a rule, would stand on paper for nothing.
    bool has_current_row = true;
};

/// The rows of a layout, with their changes, filter, sort and selection. It has no widget.
///
/// Rows count from 1, and 0 is none. A row that does not exist reads as null and is not written to, and without a
/// layout every call does nothing. Naming a column or an element that the layout lacks is an error.
class RowSet {
public:
    RowSet();
    RowSet(const QString& layout_name, Connection& connection);
    virtual ~RowSet();
    RowSet(const RowSet&) = delete;
    RowSet& operator=(const RowSet&) = delete;

    Event<> retrievestart{this, "retrievestart"};
    Event<int> retrieverow{this, "retrieverow"}; ///< the answer 1 stops the retrieval
    Event<int> retrieveend{this, "retrieveend"}; ///< with the number of rows; also after a failure
    Event<int> rowfocuschanged{this, "rowfocuschanged"};
    /// A statement failed for this row, and the transaction is rolled back. The answer 1 says that it was reported.
    Event<const Outcome&, int> dberror{this, "dberror"};

    // The layout

    /// Takes a fresh copy of the named layout and starts empty. An unknown name leaves no layout.
    bool set_layout(const QString& name);
    void set_layout(Layout layout, const QString& name = {});
    bool has_layout() const { return m_has_layout; }
    const QString& layout_name() const { return m_layout_name; }
    const Layout& definition() const { return m_layout; }
    /// For changing the look or the update rules; the columns stay as they are.
    Layout& change_definition();
    Element& object(const QString& name);
    PrintSettings& print_settings() { return change_definition().print; }
    void set_connection(Connection& connection) { m_connection = &connection; }

    // Reading and writing the database

    /// Replaces the rows, keeping the filter and the sort, and makes row 1 current. Surplus arguments are ignored.
    /// Answers the number of rows shown, or -1 after a failure.
    int retrieve(const Row& arguments = {});
    /// Retrieves with the arguments of the last retrieve.
    int retrieve_again() { return retrieve(m_read_arguments); }
    /// Whether the rows have been read: false before the first retrieve and after one that failed.
    bool has_read_rows() const { return m_has_read_rows; }
    /// Retrieves again, with the same arguments, after a retrieve that failed, and the drop-down lists that could not
    /// be read. Rows added since stay, after the rows read. True once nothing is left to read.
    bool read_again();
    /// Replaces the rows by ones that were read elsewhere.
    void load(std::vector<Row> rows);
    /// Accepts the edit and sends the deletes, updates and inserts, without committing or clearing the marks.
    /// A failure, also a changed row that is gone, rolls the transaction back and raises `dberror`.
    Outcome write_changes();
    /// Marks every row unchanged and forgets the deleted ones: for after a commit that succeeded.
    void clear_changes();
    /// write_changes(), commit, and then clear_changes().
    Outcome save();

    // Rows and values

    int row_count() const { return static_cast<int>(m_store->shown.size()); }
    bool has_row(int row) const { return row >= 1 && row <= row_count(); }
    /// Drops all rows, the deleted ones too.
    void reset();
    /// Inserts before `row`, or at the end. Answers the new row, or -1 without a layout.
    int insert_row(int row = 0);
    bool delete_row(int row);

    /// The value of a column or a computed field. A total can also be read with no row.
    Value value(int row, const QString& name) const;
    QString text(int row, const QString& name) const { return value(row, name).text(); }
    Decimal number(int row, const QString& name) const { return value(row, name).number(); }
    /// The column as it was retrieved.
    Value original_value(int row, const QString& column) const;
    /// Marks the row modified, even for an equal value.
    void set_value(int row, const QString& column, const Value& value);
    /// Moves the text being typed into its row. False when it is refused.
    virtual bool accept_text() { return true; }

    RowState state(int row) const;
    void set_state(int row, RowState state);
    /// Rows that an update would insert or change, the filtered out ones included.
    int modified_count() const;
    int deleted_count() const { return static_cast<int>(m_store->deleted.size()); }
    /// A column of the deleted rows, as it was retrieved.
    Row deleted_values(const QString& column) const;
    bool has_changes() const { return modified_count() > 0 || deleted_count() > 0; }

    // Filter, sort and search. One that is unusable answers false and leaves the previous one.

    /// Shows only the rows for which `condition` holds; all for the empty one. Row 1 becomes current.
    bool set_filter(const QString& condition, const Arguments& arguments = {});
    /// Sorts by keys such as "code a, name d".
    bool set_sort(const QString& keys);
    /// The first row from `first` to `last`, in that direction, for which `condition` holds. 0 when there is none,
    /// -1 when the condition is unusable.
    int find_row(const QString& condition, const Arguments& arguments = {}, int first = 1,
                 int last = std::numeric_limits<int>::max()) const;

    // Current row and selection

    int current_row() const { return m_current_row; }
    /// Makes the nearest existing row current. False when the text being typed is refused.
    bool set_current_row(int row);
    bool is_selected(int row) const { return has_row(row) && record(row).selected; }
    /// Row 0 stands for every row.
    void select_row(int row, bool selected = true);
    /// Selects `row` alone; 0 selects none.
    void select_only(int row);
    /// The first selected row after `row`.
    int next_selected_row(int row = 0) const;

    // Other rows

    /// Shows `other` the rows of this set. Its layout must have columns of the same kinds.
    bool share_with(RowSet& other);
    /// The rows behind a drop-down column. Those without arguments are retrieved with the first rows of this set.
    RowSet* child(const QString& column);
    /// What a field offers, from its own list or from its child rows.
    std::vector<Choice> choices(const Element& element) const;

    // What is shown

    /// Evaluates an expression of the layout for a row. Null when it is no expression.
    Value evaluate(const QString& expression, int row, const PageSpan& page = {}) const;
    /// The value behind a field, a computed field or a text.
    Value value_of(const Element& element, int row, const PageSpan& page = {}) const;
    /// That value of `row` as the element shows it: formatted, or as its drop-down names it.
    QString display_text(const Element& element, const Value& value, int row) const;

protected:
    enum class Change {
        layout,      ///< another layout
        look,        ///< the same layout, about to be changed
        all_rows,    ///< other rows, or another order
        row_count,   ///< a row was inserted or deleted
        values,      ///< values or the selection
        current_row, ///< the current row has moved
        choices,     ///< the rows behind a drop-down have changed
    };
    virtual void changed(Change /*change*/) {}
    /// Called now and then during a retrieval that can be stopped.
    virtual void keep_responsive() {}
    /// A database error that no handler has reported.
    virtual void show_error(const Outcome& /*failure*/) {}
    /// A retrieve of these rows or of a drop-down list of theirs failed; read_again() reads what is missing.
    virtual void read_failed() {}
    /// The layout has widened by `by` designed pixels (narrowed where it is negative), to hold the longest value of a
    /// fitting column.
    virtual void widened(int /*by*/) {}

    int column_index(const QString& column) const;
    /// Names a row wherever it moves.
    const Record* record_at(int row) const { return has_row(row) ? &record(row) : nullptr; }

private:
    class RowScope;
    struct SortKey {
        int slot = 0;
        bool descending = false;
    };

    Record& record(int row) const { return *m_store->shown[static_cast<std::size_t>(row - 1)]; }
    void use_store(std::shared_ptr<RowStore> store);
    void announce(Change change);
    void move_current_row(int row, bool always_announce);
    void append(Row&& values);
    void finish_loading();
    /// Widens or narrows each fitting column to the widest text that its rows show.
    void fit_columns();
    /// The element that a fitting column shows, where its texts are measured.
    const Element* fitted_element(const Layout::Fitting& fitting) const;
    QString fitted_text(const Element& element, int row) const;
    /// What a summary or footer shows under the column, in its place and width: its totals.
    std::vector<const Element*> totals_under(const Element& column) const;
    /// The width that the column's widest text needs, and never less than its designed width.
    int widest_of(const Layout::Fitting& fitting, const Element& element) const;
    void fit_to(Layout::Fitting& fitting, Element const& element, int widest);
    /// For each fitting column that shows `changed` or a computed text, the width that the row's text needs where that
    /// is at least its column's, else 0.
    std::vector<int> widths_beyond_columns(int row, const QString& changed) const;
    /// Fits the columns to a row whose column `changed` has changed from a value that needed `before`, without reading
    /// the other rows unless the row held a column's widest text.
    void fit_columns_to_row(int row, const QString& changed, const std::vector<int>& before);
    void read_above_added_rows();
    void retrieve_children();
    void report(const Outcome& failure, int row);
    void apply_filter();
    void apply_sort();
    std::optional<std::vector<SortKey>> parse_sort(const QString& keys) const;
    int slot_of(const QString& name) const;
    Result<Expression, ExpressionError> parse(const QString& text, const Arguments& arguments = {}) const;
    const Expression* compiled(const QString& text) const;

    Layout m_layout;
    QString m_layout_name;
    bool m_has_layout = false;
    Connection* m_connection = nullptr;
    std::shared_ptr<RowStore> m_store;
    int m_current_row = 0;
    std::optional<Expression> m_filter;
    std::vector<SortKey> m_sort;
    std::map<QString, std::unique_ptr<RowSet>> m_children;
    RowSet* m_parent = nullptr; ///< whose drop-down these rows fill
    bool m_was_loaded = false;
    bool m_has_read_rows = false;
    Row m_read_arguments; ///< of the last retrieve

    mutable std::map<QString, std::optional<Expression>> m_expressions;
    mutable std::map<std::tuple<std::int64_t, int, int>, Value> m_aggregates; ///< by id, first and last row
    mutable QHash<QString, QHash<QString, QString>> m_texts_by_value;         ///< as a child, per pair of columns
    mutable std::vector<int> m_fields_in_progress;
    /// Per column, the memory into which a filter, a sort or a search reads the texts of one row after another.
    mutable std::vector<QString> m_read_texts;
};
