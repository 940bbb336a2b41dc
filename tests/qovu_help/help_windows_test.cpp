/*
 * Opens the help windows by name and checks their size, pictures, links and ways of closing. The
 * first two tests hand their checks to when_opened before calling open_window, and the callback
 * also closes the window. The last two open the viewer with the entry to show and read its text
 * through page().
 */
#include "platform/ui/look.h"
#include "qovu_help/library.h"
#include "support/window_test.h"

#include <QScrollBar>
#include <QTextBrowser>

namespace {

class HelpWindows : public WindowTest {
protected:
    HelpWindows() { register_qovu_help(); }

    QTextBrowser& page() { return control<QTextBrowser>("page"); }
};

TEST_F(HelpWindows, InformationWindowsAreFixedAndCloseOnlyByTheirButtonOrTitleBar)
{
    const std::map<QString, std::function<void()>> ways_out{
        {"w_help_copyright", [&] { press(Qt::Key_Return); }},
        {"w_help_consent", [&] { press(Qt::Key_O, Qt::AltModifier); }},
        {"w_help_re_online", [&] {
             click("phl_3");
             ASSERT_TRUE(is_open("w_help_re_online"));
             // The qualifier picks Qt's own close(), whatever Window declares under that name; it
             // sends a close event, as the title bar does.
             find_window("w_help_re_online")->QWidget::close();
         }}};
    for (const auto& way : ways_out) {
        const QString name = way.first;
        when_opened(name, [&] {
            screenshot(name);
            // Qt dialogs close on Escape by default, so the window must outlast this key before
            // its way out is tried.
            press(Qt::Key_Escape);
            ASSERT_TRUE(is_open(name));
            EXPECT_EQ(find_window(name)->minimumSize(), find_window(name)->maximumSize());
            way.second();
        });
        open_window(name);
    }
}

TEST_F(HelpWindows, KeepTheirDesignedSizeWithAnUnreadablePictureAndPointAtEveryLink)
{
    struct Design {
        QString window;
        QSize size;
        QString picture;
        QSize picture_size;
    };
    const Design designs[] = {{"w_help_copyright", size_of_units(1842, 832), "p_1", size_of_units(443, 328)},
                              {"w_help_consent", size_of_units(2267, 1120), "phl_1", size_of_units(462, 356)},
                              {"w_help_re_online", size_of_units(1618, 752), "phl_9", size_of_units(407, 352)}};
    for (const bool is_readable : {true, false}) {
        // The bad file stays on disk once written, so the readable pass has to come first.
        if (!is_readable) {
            ASSERT_TRUE(QDir().mkpath("resource"));
            QFile picture("resource/help.bmp");
            ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
            // Begins like a bitmap but holds no image, so decoding fails. Leaving the block
            // flushes and closes the file before a window opens.
            picture.write("BM no picture");
        }
        for (const Design& design : designs) {
            when_opened(design.window, [&] {
                Window& window = *find_window(design.window);
                EXPECT_EQ(window.size(), design.size) << design.window.toStdString();
                QWidget& frame = *control(design.picture).parentWidget();
                EXPECT_EQ(frame.size(), design.picture_size) << design.window.toStdString();
                const QImage inside = frame.grab(frame.contentsRect()).toImage();
                // With a picture the centre differs from the pixel near the corner; without one
                // both show the same background.
                EXPECT_EQ(inside.pixel(inside.rect().center()) == inside.pixel(2, 2), !is_readable)
                    << design.window.toStdString();
                for (const QWidget* link : window.findChildren<QWidget*>(QRegularExpression("^phl_")))
                    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << link->objectName().toStdString();
                screenshot(design.window + (is_readable ? "" : "_without_picture"));
                window.QWidget::close();
            });
            open_window(design.window);
        }
    }
}

TEST_F(HelpWindows, TheGuideOpensAtItsEntryAndEveryLinkLeadsSomewhere)
{
    open("w_help_viewer", {"总目录"});
    screenshot("w_help_viewer");
    const QString html = page().toHtml();
    // One known link must be there, since the loop below would pass on a page without links.
    EXPECT_THAT(html, Includes("href=\"#结算\""));
    for (const QRegularExpressionMatch& link : QRegularExpression("href=\"#([^\"]*)\"").globalMatch(html))
        EXPECT_THAT(html, Includes("name=\"" + link.captured(1) + '"'));

    const int at_contents = page().verticalScrollBar()->value();
    // Tab focuses the first link and Return follows it, which has to scroll the page down.
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_GT(page().verticalScrollBar()->value(), at_contents);
    press(Qt::Key_Escape);
    open("w_help_viewer", {"统计"});
    EXPECT_GT(page().verticalScrollBar()->value(), 300);
}

TEST_F(HelpWindows, TheViewerSaysWhenItsPageCannotBeReadAndGoesWithItsOpener)
{
    // A directory in the file's place cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath("resource/help.html"));
    register_window<Window>("w_opener");
    Window* opener = open("w_opener");
    open("w_help_viewer", {"总目录"});
    EXPECT_THAT(page().toPlainText(), Includes("找不到帮助文件"));
    opener->close();
    settle();
    EXPECT_FALSE(is_open("w_help_viewer"));
}

} // namespace
