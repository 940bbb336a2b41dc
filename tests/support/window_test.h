#pragma once

#include "basic/globals.h"
#include "platform/grid/grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/tree.h"
#include "platform/ui/windows.h"
#include "support/printers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A test that works windows as an operator does, in a fresh working folder with a fresh, installed database.
/// sqlca() is connected and "system" is logged in at the venue "金海湾大酒店".
///
/// The test fails on a message box or a modal window that it did not expect, on an expected one that never came,
/// on a box shown while a transaction is open, and on a system error.
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;
    /// Pictures the prints that the test made and did not picture itself, when pictures are wanted.
    void TearDown() override;

    // Windows. Controls are named as in their window, and looked up in the window that has the focus first.
    // A part of a composite control can be named "uo_1.cb_1".

    /// Opens a window that is not modal and waits until it has the focus.
    Window* open(const QString& name, const Message& parameter = {});
    /// Opens the frame as wide as a screen `width` pixels across and 768 high, and the named sheet inside it.
    Window& open_in_frame(const QString& name, int width);
    /// Runs `steps` inside the named modal window when it next opens. They must close it.
    void when_opened(const QString& name, std::function<void()> steps);
    static bool is_open(const QString& name) { return find_window(name) != nullptr; }

    template<class T = QWidget>
    T& control(const QString& name)
    {
        return dynamic_cast<T&>(widget_named(name));
    }
    Grid& grid(const QString& name) { return control<Grid>(name); }
    /// The text of an edit, a label, a button or a drop-down list.
    QString text_of(const QString& name);
    /// The name of the control that has the focus.
    QString focused();
    /// What a grid shows in these columns: one text per row, with "|" between the columns.
    QStringList shown(const QString& grid_name, const QStringList& columns);

    // The operator's hands. Each waits until the program has dealt with it.

    void click(const QString& name);
    /// Clicks an element of a grid in that row; row 0 for one in the header, summary or footer.
    void click(const QString& grid_name, int row, const QString& element, Qt::KeyboardModifiers modifiers = {});
    void double_click(const QString& grid_name, int row, const QString& element);
    /// Clicks the first item of a tree or a list box that has this label.
    void click_item(const QString& name, const QString& label);
    void double_click_item(const QString& name, const QString& label);
    /// Picks an item of a drop-down list, or of the drop-down in a grid's current cell.
    void pick(const QString& name, const QString& item);
    /// Chooses an item of the frame's menu, which must be visible and enabled.
    void choose_menu(const QString& id);
    /// Types into whatever has the focus; Chinese goes through the input method.
    void type(const QString& text);
    /// Clicks an edit and types over what it holds.
    void fill(const QString& name, const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Lets posted work run and closed windows go.
    void settle();

    // Dialogs, expected in the order in which they will come.

    static constexpr int yes = 1;
    static constexpr int no = 2;
    /// A text that ends in "…" need only begin so.
    void expect_box(const QString& title, const QString& text, int answer = 1);
    /// The same box shown for real and closed by a key, as the operator closes it: the focus goes to it and back.
    void expect_box_closed_by(Qt::Key key, const QString& title, const QString& text);
    /// Answers the next file or folder dialog; nothing cancels it.
    void expect_path_question(std::optional<QString> answer);

    // The database, through a connection of its own: like another workstation, it sees only what is committed.

    const DatabaseAddress& address() const;
    /// Runs a statement and commits it.
    void sql(const QString& statement, const Arguments& arguments = {});
    /// One text per row, with "|" between the values. Numbers have no trailing zeros, and null is "null".
    QStringList rows(const QString& query, const Arguments& arguments = {});
    void load_sample_venue();
    /// Gives the venue the longest name that it takes (`unit.name`), of the widest characters, and answers it.
    QString store_longest_venue_name();
    /// Makes the n-th step on sqlca() from now fail, be it a statement, a lock or the commit.
    void fail_step(int n);
    /// Makes the next statement on sqlca() that contains `fragment` fail; "COMMIT" is the commit.
    void fail_statement(const QString& fragment);
    /// Whether the failure that was last asked for has come about.
    bool has_failed() const;
    /// Makes every statement on sqlca() that contains `fragment` fail while `failing` holds.
    static void fail_statements_while(const QString& fragment, const bool& failing);

    // What came out.

    int print_count() const;
    /// The text of the last print on the PDF printer, with runs of blanks folded and "\f" after each page.
    QString last_print() const;
    /// When the environment variable VELMORA_SCREENSHOTS names a folder, saves a picture of the active window
    /// there, or of each page of the last print in its folder "prints". A window is pictured in use, with rows in
    /// its grids, so the test also fails where one of them shows a value cut short.
    void screenshot(const QString& name);
    void screenshot_print(const QString& name);

private:
    QWidget& widget_named(const QString& name);

    struct State;
    std::unique_ptr<State> m_state;
};

/// Matches a QString that contains `part`.
MATCHER_P(Includes, part, "")
{
    return QString(arg).contains(part);
}
