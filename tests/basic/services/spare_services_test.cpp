/*
 * Checks a text splitter with a table of cases and a tooltip service with help events sent to a
 * label. The tooltip tests share one label and one service object: addtool answers the number by
 * which later calls name the tip, rest_at plays the resting pointer, and tip reads back what Qt
 * shows at that moment.
 */
#include "basic/services/nca_tooltips.h"
#include "basic/services/u_shared.h"
#include "platform/ui/controls.h"
#include "support/scratch_window.h"
#include "support/window_test.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

TEST(Split, StoresThePiecesOverTheFirstEntries)
{
    const struct {
        QString text, separator;
        QStringList before, after;
        // The length of the list afterwards, not the number of pieces: a,b stored over 1, 2, 3
        // leaves a, b, 3 and answers 3. With -1 the list stays as it was.
        int answer;
    } cases[] = {
        {",a,,b,", ",", {}, {"a", "b"}, 2},
        {" ,a, ", ",", {}, {" ", "a"}, 2},
        {"a:: b ", "::", {}, {"a", " b "}, 2},
        {"  ", ",", {}, {}, 0},
        {"a,b", ",", {"1", "2", "3"}, {"a", "b", "3"}, 3},
        {"億|元", "|", {}, {"億", "元"}, 2}, // the second GBK byte of 億 is that of the bar
        {",", ",", {"1"}, {"1"}, -1},
        {"", ",", {"1"}, {"1"}, -1},
        {"a,b", "", {"1"}, {"1"}, -1},
    };
    for (const auto& row : cases) {
        QStringList pieces = row.before;
        EXPECT_EQ(u_shared::uf_split(row.text, row.separator, pieces), row.answer) << row.text.toStdString();
        EXPECT_EQ(pieces, row.after);
    }
}

class Tooltips : public WindowTest {
protected:
    Tooltips()
    {
        ScratchWindow::define("w_tips", Window::Kind::separate, [this](ScratchWindow& window) {
            label = window.add<Label>("st_1", "金额");
            label->setGeometry(0, 0, 100, 40);
        });
        open("w_tips");
    }

    // Reading the tip as HTML strips markup, so a literal <b> comes back only if the service
    // escaped it.
    static QString tip() { return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(); }
    // Qt hides a tip with a delay, hence the polling.
    static bool tip_goes_away()
    {
        return QTest::qWaitFor([] { return !QToolTip::isVisible(); });
    }
    /// Lets the pointer rest there.
    void rest_at(QPoint point)
    {
        QHelpEvent event(QEvent::ToolTip, point, label->mapToGlobal(point));
        QApplication::sendEvent(label, &event);
    }

    Label* label = nullptr;
    nca_tooltips tips;
};

TEST_F(Tooltips, ShowInsideTheirRectangleAndAreCutBetweenCharacters)
{
    expect_box("Error", "Cannot register object in the toolwindow control!");
    EXPECT_EQ(tips.addtool(nullptr, "", 0), -1);
    EXPECT_EQ(tips.addtool(label, "<b>" + QString(50, u'金'), nca_tooltips::ttf_subclass), 2);
    EXPECT_EQ(tips.addtool(label, "转达", 0), 3);
    rest_at({70, 10});
    // Three bytes for <b> and 38 characters of two GBK bytes make 79; a 39th character would end
    // at byte 81. The text set below is cut at a longer limit, 127 characters or 254 bytes.
    EXPECT_EQ(tip(), "<b>" + QString(38, u'金'));

    tips.settiptext(label, 2, QString(200, u'额'));
    // The right edge is exclusive: x = 49 is still inside, x = 50 is not.
    tips.updatetiprect(label, 2, 0, 0, 50, 40);
    rest_at({49, 10});
    EXPECT_EQ(tip(), QString(127, u'额'));
    rest_at({50, 10});
    EXPECT_NE(tip(), "转达");
    // This tool was added without ttf_subclass, so resting on the label shows nothing until its
    // messages are relayed.
    tips.relaymsg(label);
    rest_at({50, 10});
    EXPECT_EQ(tip(), "转达");
}

TEST_F(Tooltips, TrackOnDemand)
{
    const int uid = tips.addtool(label, "跟踪", nca_tooltips::ttf_track | nca_tooltips::ttf_subclass);
    // A tracked tip ignores the resting pointer and waits for settrack.
    rest_at({10, 10});
    EXPECT_NE(tip(), "跟踪");
    tips.settipposition(100, 200);
    tips.settrack(label, uid, true);
    EXPECT_EQ(tip(), "跟踪");

    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown_tip = std::ranges::find_if(
        windows, [](const QWidget* window) { return window->windowType() == Qt::ToolTip && window->isVisible(); });
    ASSERT_NE(shown_tip, windows.end());
    const QRect before = (*shown_tip)->geometry();
    EXPECT_EQ(before.topLeft(), QPoint(100, 200));
    tips.settipposition(130, 240);
    EXPECT_EQ((*shown_tip)->geometry().topLeft(), QPoint(130, 240));
    // A larger font makes the visible tip grow at once while its top left corner stays put.
    tips.setfont(QFont(label->font().family(), 30));
    EXPECT_GT((*shown_tip)->height(), before.height());
    EXPECT_EQ((*shown_tip)->geometry().topLeft(), QPoint(130, 240));
    tips.settrack(label, uid, false);
    EXPECT_TRUE(tip_goes_away());
}

} // namespace
