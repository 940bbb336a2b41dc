#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <functional>
#include <optional>

/// A process that does not outlive this object, nor a crash of the test.
class BackgroundProgram : public QProcess {
public:
    BackgroundProgram();
    ~BackgroundProgram() override;

    /// Runs the program to its end and answers what it printed, without the last line break.
    QString output_of(const QString& program, const QStringList& arguments);
};

/// The size of the screen on which tests show their windows: VELMORA_SCREEN, such as "1024x768", or else 1366 x 768.
QSize test_screen_size();

/// Waits until `condition` holds. Throws std::runtime_error, naming `what`, when it never does.
void wait_until(const QString& what, const std::function<bool()>& condition);

/// An X display of its own, on which real programs get real keys and clicks. Whatever does not come about throws
/// std::runtime_error.
class Desktop {
public:
    enum class WindowManager {
        openbox,
        none, ///< as a kiosk runs: no window sizes, places or focuses the windows but the program itself
    };

    explicit Desktop(WindowManager window_manager = WindowManager::openbox, QSize screen = {1366, 768});

    /// What programs on this desktop find in their environment.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    /// Gives the keyboard a layout by its X name, such as "de", for the programs launched from now on.
    void use_keyboard_layout(const QString& layout) const;
    /// Starts one of the built programs in the current folder.
    void launch(BackgroundProgram& process, const QString& name, const QStringList& arguments = {}) const;

    /// Each waits until such a window has the focus. The empty title also stands for no window at all, and then waits
    /// as well until the window manager has let go of the windows of programs that have ended.
    void wait_for(const QString& title) const;
    void wait_for_login() const;
    /// Waits until a program shows a window, whether or not it has the focus, and answers its size without the window
    /// manager's frame.
    QSize first_window() const;

    /// Keys by their X names, separated by blanks: "alt+n Tab Return". A delay other than xdotool's own comes
    /// between one key and the next; 0 sends them all at once.
    void press(const QString& keys, std::optional<int> delay_ms = {}) const;
    void type(const QString& text) const;
    /// Clicks at a point of the window that has the focus.
    void click(int x, int y) const;
    /// Clicks at a point of the screen, on whatever window is there.
    void click_on_screen(QPoint point) const;
    /// Presses the left button at a point of the window that has the focus, moves the pointer by `offset` in a few
    /// steps, and releases the button there.
    void drag(int x, int y, QPoint offset) const;
    /// Minimises the window that has the focus, as the button that the window manager draws on it does, and gives
    /// the window manager a moment to carry that out.
    void minimise() const;
    /// Where the window that has the focus stands on the screen.
    QPoint position() const { return geometry().topLeft(); }
    /// Where the window that has the focus stands on the screen, and its size without the window manager's frame.
    QRect geometry() const;
    /// Waits until a window with this title is shown, and answers where it stands on the screen, without the window
    /// manager's frame, whether or not it has the focus.
    QRect area_of(const QString& title) const;
    /// The title of the window that has the focus.
    QString focused_title() const;
    /// The X number of the window that has the focus.
    QString focused_window_id() const;
    /// What the screen shows now.
    QImage screen() const;
    /// Which window has the focus, and every window that has a title, with its geometry and whether it is shown.
    QString windows() const;

    /// Runs the tests of this test program that `filter` names (as --gtest_filter does) again on this desktop, with
    /// VELMORA_SCREEN set to its size, and pictures in a folder of that size and kind below the one that
    /// VELMORA_SCREENSHOTS names. Answers what they printed when one of them failed, or that none has that name;
    /// empty when all passed. Tests that have not ended after `milliseconds` have failed.
    QString failures_of_tests(const QString& filter, int milliseconds = 240'000) const;

private:
    /// Runs a wait, and adds to its failure what was on the screen.
    void telling_the_screen(const std::function<void()>& wait) const;
    QString xdotool(const QStringList& arguments) const;
    /// Runs a tool on this desktop to its end, and answers what it printed.
    QString output_of(const QString& program, const QStringList& arguments) const;
    /// Whether the window that the window manager names active has the X focus as well.
    bool has_the_focus_indeed() const;
    /// The windows that the window manager looks after, as it lists them on the root window.
    QStringList managed_windows() const;
    /// xdotool's command that picks the window that has the focus, for the commands that follow it.
    QString focused_window() const;

    QTemporaryDir m_screen_folder; ///< where the server keeps the picture on its screen
    BackgroundProgram m_server;
    BackgroundProgram m_window_manager;
    WindowManager m_window_manager_kind;
    QSize m_screen_size;
};
