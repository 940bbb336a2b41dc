/*
 * Drives the program's windows with simulated input and compares what it shows, stores and prints.
 * Input goes to a control found by name, and the steps end by letting events run, so that the next
 * one meets a program at rest. Two connections share one database: sqlca() belongs to the program,
 * while the other sets up data and reads back what was committed. Expected dialogs are queued in
 * the State before the step that brings them up, and failures are rehearsed through the single
 * intercept of sqlca(), where a new one replaces the last.
 */
#include "support/window_test.h"

#include "basic/installation/installation.h"
#include "platform/ui/actions.h"
#include "platform/ui/frame_window.h"
#include "support/dialog_script.h"
#include "support/hands.h"
#include "support/painted_texts.h"
#include "support/test_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

const QString venue = "金海湾大酒店";

void require(const Outcome& outcome)
{
    // Callers go on as if the outcome were good, which relies on give_up() not returning; several
    // functions here also end in it instead of a return.
    if (!outcome)
        give_up(outcome.error_text + '\n' + outcome.statement);
}

/// `path` is a name, or "outer.inner" for a part of a composite control.
QWidget* find_inside(QWidget* widget, const QString& path)
{
    // For "uo_1.cb_1" this finds uo_1 at any depth, then cb_1 inside it. Once a part is missing
    // the result stays null.
    for (const QString& name : path.split('.'))
        widget = widget ? widget->findChild<QWidget*>(name) : nullptr;
    return widget;
}

void click_element(Grid& grid, int row, const QString& element, Clicks clicks, Qt::KeyboardModifiers modifiers)
{
    activate(grid);
    // Only the part inside the grid can be clicked. An element from x = 350 to 449 in a grid 400
    // wide is clicked at 374, the middle of what is left.
    const QRect area = grid.reveal(row, element) & grid.rect();
    if (area.isEmpty())
        give_up(QString("%1 does not show %2 in row %3").arg(grid.objectName(), element).arg(row));
    click_at(grid, area.center(), clicks, modifiers);
}

QRect reveal_item(QAbstractItemView& view, const QString& label)
{
    if (auto* tree = dynamic_cast<Tree*>(&view)) {
        for (const TreeHandle handle : tree->descendants_of()) {
            if (tree->item(handle)->label == label)
                return tree->reveal(handle);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(&view)) {
        if (const QListWidgetItem* item = list->findItems(label, Qt::MatchExactly).value(0)) {
            list->scrollToItem(item);
            return list->visualItemRect(item);
        }
    }
    give_up(QString("%1 has no item %2").arg(view.objectName(), label));
}

void click_label(QAbstractItemView& view, const QString& label, Clicks clicks)
{
    activate(view);
    const QRect area = reveal_item(view, label) & view.viewport()->rect();
    // The item's area is in viewport coordinates, whereas click_at() is given the view, so the
    // point is moved by the viewport's offset.
    click_at(view, view.viewport()->mapTo(&view, area.center()), clicks);
}

QComboBox& drop_down_of(QWidget& control)
{
    QList<QComboBox*> lists = control.findChildren<QComboBox*>();
    // The control itself is tried before the lists inside it. If it is no combo box this puts a
    // null in front, which the loop passes over.
    lists.prepend(qobject_cast<QComboBox*>(&control));
    for (QComboBox* list : lists) {
        if (list && list->isVisible() && list->isEnabled())
            return *list;
    }
    give_up(control.objectName() + " offers no drop-down list");
}

QString plainly(const Value& value)
{
    // Turns "12.50" into "12.5" and "3.00" into "3". It would also turn "100" into "1", so it is
    // applied only to numbers with a decimal point.
    static const QRegularExpression trailing_zeros(R"(\.?0*$)");
    QString text = value.is_null() ? "null" : value.text();
    return value.kind() == Value::Kind::number && text.contains('.') ? text.remove(trailing_zeros) : text;
}

QStringList prints()
{
    return QDir("prints").entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

QString last_print_file()
{
    if (prints().isEmpty())
        give_up("nothing was printed");
    // The list is sorted by name, so this is the newest print as long as the file names sort in
    // the order of printing.
    return "prints/" + prints().last();
}

QString output_of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the program cannot be started or takes longer than Qt's
    // default of 30 seconds.
    if (!process.waitForFinished() || process.exitCode() != 0)
        give_up(program + " failed: " + process.readAllStandardError());
    return process.readAllStandardOutput();
}

/// Empty when no pictures are wanted. `name` may begin with a folder inside the one for pictures.
QString picture_path(const QString& name)
{
    const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    if (folder.isEmpty())
        return {};
    const QString path = QDir(folder).filePath(name);
    return QDir().mkpath(QFileInfo(path).path()) ? path : QString();
}

/// The test's own name, for the pictures of prints that it did not name.
QString test_name()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? QString("%1.%2").arg(test->test_suite_name(), test->name()) : "print";
}

} // namespace

// The order of the members matters. The folder becomes the current one before the database is
// made, as a SQLite file lies in it. Destruction runs backwards, so the second connection is gone
// before the database is dropped, and the folder goes last.
struct WindowTest::State {
    TestFolder folder;
    TestDatabase database;
    Connection other_workstation;
    DialogScript dialogs;
    Application program;
    bool has_failed = false;
    QStringList pictured_prints;

    /// Pictures each page of a print as NAME-PAGE.png among the prints' pictures, if pictures are wanted.
    void picture_print(const QString& file, const QString& name)
    {
        // Noted even when no pictures are wanted, so that TearDown() does not take the file for
        // one that the test left out.
        pictured_prints << file;
        if (const QString path = picture_path("prints/" + name); !path.isEmpty())
            output_of("pdftoppm", {"-png", "-r", "100", file, path});
    }

    /// Fails the first step on sqlca() for which `is_due` holds.
    void fail_once(std::function<bool(const QString& sql)> is_due)
    {
        has_failed = false;
        // A returned text makes the step fail with it, and nullopt lets the step run. After the
        // one failure `is_due` is not asked again. The function keeps a pointer to this State, so
        // it has to be removed before the State goes.
        sqlca().intercept = [this, is_due = std::move(is_due)](const QString& sql) -> std::optional<QString> {
            if (has_failed || !is_due(sql))
                return std::nullopt;
            has_failed = true;
            return "rehearsed failure";
        };
    }
};

WindowTest::WindowTest() : m_state(std::make_unique<State>())
{
    m_state->program.systemerror +=
        [](const SystemError& error) { ADD_FAILURE() << "system error: " << error.text.toStdString(); };
    // The schema has to be there before the program's own connection opens. It is installed
    // through the other connection.
    require(m_state->other_workstation.open(address()));
    require(install_schema(m_state->other_workstation, venue));
    require(write_missing_settings({.address = address()}));
    require(sqlca().open(address()));

    // The globals outlive a test, so they are cleared before the login is filled in. The start
    // date is read through sqlca(), which is open by now.
    globals() = {};
    globals().gstruserid = "system";
    globals().gtrusername = "系统管理员";
    globals().gstrcomputer = "DESK1";
    globals().unit_name = venue;
    globals().d_start = sqlca().now().value();
}

WindowTest::~WindowTest()
{
    // Windows go first, while the connection and the State they may use still exist. The intercept
    // is cleared because it can point into the State, and sqlca() is closed before the State drops
    // the database.
    discard_windows();
    delete_closed_windows();
    sqlca().intercept = {};
    sqlca().close();
    globals() = {};
}

void WindowTest::TearDown()
{
    // This runs before the destructor, so the working folder with its prints is still there.
    for (const QString& file : prints()) {
        if (const QString path = "prints/" + file; !m_state->pictured_prints.contains(path))
            m_state->picture_print(path, test_name() + '-' + QFileInfo(file).completeBaseName());
    }
}

Window* WindowTest::open(const QString& name, const Message& parameter)
{
    if (!window_classes().contains(name))
        give_up(name + " is not registered");
    begin_command(); // as the menu item that the cashier chooses
    if (Window* window = open_window(name, parameter))
        activate(*window);
    settle();
    // Looked up again, because the window may have closed itself while events ran; the result is
    // then null.
    return find_window(name);
}

Window& WindowTest::open_in_frame(const QString& name, int width)
{
    open("w_main_window");
    QWidget& frame = *find_window("w_main_window");
    // A maximized window would not keep the size set next. The size can arrive late, hence the
    // wait of up to 30 seconds.
    frame.showNormal();
    frame.setGeometry({QPoint(0, 0), QSize(width, 768)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.width() == width; }, 30'000));
    return *open(name);
}

void WindowTest::when_opened(const QString& name, std::function<void()> steps)
{
    m_state->dialogs.visits.push_back({name, std::move(steps)});
}

QWidget& WindowTest::widget_named(const QString& name)
{
    std::vector<Window*> windows = open_windows();
    // Put last and then reversed, the window with the focus is searched first. It can occur twice
    // in the list, which does no harm, and it is null when nothing has the focus.
    windows.push_back(window_of(QApplication::focusWidget()));
    std::ranges::reverse(windows);
    for (Window* window : windows) {
        if (QWidget* found = window && window->is_open() ? find_inside(window, name) : nullptr)
            return *found;
    }
    give_up("no open window has a control named " + name);
}

QString WindowTest::text_of(const QString& name)
{
    const QWidget& widget = control(name);
    // A property that the widget lacks gives an invalid QVariant, so the first one that exists
    // decides: a combo box has no "text" and answers with "currentText". An empty text is still
    // valid and is returned.
    for (const char* property : {"text", "currentText", "plainText", "title"}) {
        if (const QVariant text = widget.property(property); text.isValid())
            return text.toString();
    }
    give_up(name + " has no text");
}

QString WindowTest::focused()
{
    settle();
    const auto* widget = dynamic_cast<QWidget*>(control_of(QApplication::focusWidget()));
    return widget ? widget->objectName() : QString();
}

QStringList WindowTest::shown(const QString& grid_name, const QStringList& columns)
{
    const Grid& source = grid(grid_name);
    QStringList lines;
    for (int row = 1; row <= source.row_count(); ++row) {
        QStringList cells;
        for (const QString& column : columns) {
            // A name that is an element of the grid gives the text as displayed; any other is read
            // as a column, so data that has no element can be checked too.
            const Element* element = source.definition().find(column);
            cells << (element ? source.display_text(*element, source.value_of(*element, row), row)
                              : source.text(row, column));
        }
        lines << cells.join('|');
    }
    return lines;
}

void WindowTest::click(const QString& name)
{
    QWidget& widget = control(name);
    activate(widget);
    QPoint point = widget.rect().center();
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget))
        point.setX(8); // the room to the right of the caption takes no click
    click_at(widget, point);
}

void WindowTest::click(const QString& grid_name, int row, const QString& element, Qt::KeyboardModifiers modifiers)
{
    click_element(grid(grid_name), row, element, Clicks::one, modifiers);
}

void WindowTest::double_click(const QString& grid_name, int row, const QString& element)
{
    click_element(grid(grid_name), row, element, Clicks::two, {});
}

void WindowTest::click_item(const QString& name, const QString& label)
{
    click_label(control<QAbstractItemView>(name), label, Clicks::one);
}

void WindowTest::double_click_item(const QString& name, const QString& label)
{
    click_label(control<QAbstractItemView>(name), label, Clicks::two);
}

void WindowTest::pick(const QString& name, const QString& item)
{
    activate(control(name));
    // Looked up only after the control was activated, since the drop-down of a grid belongs to its
    // current cell.
    QComboBox& list = drop_down_of(control(name));
    const int index = list.findText(item);
    if (index < 0)
        give_up(QString("%1 does not offer %2").arg(name, item));
    list.hidePopup();
    settle();
    list.setFocus();
    list.setCurrentIndex(index);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice by the user, so it
    // is sent by hand.
    Q_EMIT list.activated(index);
    settle();
}

void WindowTest::choose_menu(const QString& id)
{
    const auto* frame = find_window<FrameWindow>();
    // Without a frame or a menu the item stays null, and the step gives up as it does for a
    // disabled item.
    MenuItem* item = frame && frame->menu() ? frame->menu()->find(id) : nullptr;
    if (!item || !item->is_visible() || !item->is_enabled())
        give_up("the menu does not offer " + id);
    begin_command();
    item->menu_action().trigger();
    settle();
}

void WindowTest::type(const QString& text)
{
    type_text(text);
}

void WindowTest::fill(const QString& name, const QString& text)
{
    click(name);
    press(Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selected text, but an empty text types nothing, so the selection has to
    // be deleted.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

void WindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    press_key(key, modifiers);
}

void WindowTest::settle()
{
    let_events_run();
}

void WindowTest::expect_box(const QString& title, const QString& text, int answer)
{
    m_state->dialogs.boxes.push_back({title, text, answer});
}

void WindowTest::expect_box_closed_by(Qt::Key key, const QString& title, const QString& text)
{
    m_state->dialogs.boxes.push_back({title, text, 1, key});
}

void WindowTest::expect_path_question(std::optional<QString> answer)
{
    m_state->dialogs.paths.push_back(std::move(answer));
}

const DatabaseAddress& WindowTest::address() const
{
    return m_state->database.address();
}

void WindowTest::sql(const QString& statement, const Arguments& arguments)
{
    Connection& connection = m_state->other_workstation;
    require(connection.conclude(connection.execute(statement, arguments)));
}

QStringList WindowTest::rows(const QString& query, const Arguments& arguments)
{
    const RowsOutcome outcome = m_state->other_workstation.select_rows(query, arguments);
    require(outcome);
    QStringList lines;
    for (const Row& row : outcome.rows) {
        QStringList cells;
        // A row of 1.50 and null becomes "1.5|null".
        std::ranges::transform(row, std::back_inserter(cells), plainly);
        lines << cells.join('|');
    }
    return lines;
}

void WindowTest::load_sample_venue()
{
    require(load_sample(m_state->other_workstation));
}

QString WindowTest::store_longest_venue_name()
{
    const QString name(60, u'瓶'); // Chinese characters are all as wide
    sql("update unit set name = :name where code = '01'", {{"name", name}});
    return name;
}

void WindowTest::fail_step(int n)
{
    // The count is shared because a lambda cannot change its own copy unless it is mutable. With n
    // = 3 it falls to 2, then 1, and the third step brings it to 0 and fails.
    m_state->fail_once([left = std::make_shared<int>(n)](const QString&) { return --*left == 0; });
}

void WindowTest::fail_statement(const QString& fragment)
{
    m_state->fail_once([fragment](const QString& sql) { return sql.contains(fragment); });
}

bool WindowTest::has_failed() const
{
    return m_state->has_failed;
}

void WindowTest::fail_statements_while(const QString& fragment, const bool& failing)
{
    // `failing` is held by reference: the test can switch it at any moment, and it has to live as
    // long as statements pass through here. These failures do not show in has_failed().
    sqlca().intercept = [fragment, &failing](const QString& sql) -> std::optional<QString> {
        if (failing && sql.contains(fragment))
            return "rehearsed failure";
        return std::nullopt;
    };
}

int WindowTest::print_count() const
{
    return static_cast<int>(prints().size());
}

QString WindowTest::last_print() const
{
    static const QRegularExpression blanks(" +");
    // The final "-" makes pdftotext write to its standard output. Only runs of spaces are folded;
    // line breaks stay.
    return output_of("pdftotext", {"-layout", last_print_file(), "-"}).replace(blanks, " ");
}

void WindowTest::screenshot(const QString& name)
{
    settle();
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (auto* grid = dynamic_cast<Grid*>(widget); grid && grid->isVisible()) {
            // Checked whether or not pictures are wanted, so a cell that is cut short fails the
            // test in an ordinary run too.
            EXPECT_THAT(cut_short_cells(*grid), testing::IsEmpty()) << qPrintable(name + ": " + grid->objectName());
        }
    }
    if (const QString path = picture_path(name + ".png"); !path.isEmpty())
        window->grab().save(path);
}

void WindowTest::screenshot_print(const QString& name)
{
    m_state->picture_print(last_print_file(), name);
}
