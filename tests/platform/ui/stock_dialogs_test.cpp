#include "platform/ui/dialogs.h"
#include "platform/ui/printer_dialogs.h"
#include "support/painted_texts.h"
#include "support/window_test.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

using testing::IsEmpty;

namespace {

/// Whether a text of Qt's own holds English: a word in Latin letters, also beside Chinese, other than "PDF" and the
/// names of files.
bool is_english(const QString& text)
{
    static const QRegularExpression word(R"(\b[A-Za-z]{2,}\b)");
    // A unit may keep its sign, in brackets after its name: "毫米 (mm)".
    static const QRegularExpression unit_sign(R"(\p{Han}+ ?\((mm|in|pt|DD|CC)\))");
    static const QRegularExpression file_name(R"((\*|\b[A-Za-z_][\w-]*)\.[A-Za-z]+\b)");
    static const QStringList spoken_alike{"PDF", "DL"}; // the size of an envelope
    const QString words = QString(text).remove('&').remove(unit_sign).remove(file_name);
    for (const QRegularExpressionMatch& match : word.globalMatch(words)) {
        if (!spoken_alike.contains(match.captured()))
            return true;
    }
    // A measure, as in "3.53mm", may keep the sign of its unit only where the unit keeps it in its name.
    static const QRegularExpression unit_after_number(R"(\d ?([A-Za-z]+)\b)");
    static const QStringList signs{"mm", "DD", "CC", "P", "x"}; // P of P̸, and the x of "7 x 9"
    for (const QRegularExpressionMatch& match : unit_after_number.globalMatch(words)) {
        if (!signs.contains(match.captured(1)))
            return true;
    }
    return false;
}

/// The texts that a stock dialog shows and that are English. Names of files, folders and printers are left out, and
/// so is the first column of a list of files.
QStringList english_texts(const QWidget& dialog)
{
    static const QStringList names{"lookInCombo", "sidebar", "fileNameEdit", "printers", "filename"};
    QStringList english;
    const auto add = [&](const QWidget& widget, const QString& text) {
        if (is_english(text))
            english << widget.objectName() + ": " + text;
    };
    add(dialog, dialog.windowTitle());
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible() || names.contains(widget->objectName()))
            continue;
        add(*widget, widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(*label, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(*button, button->text());
        else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            add(*box, box->title());
        else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int item = 0; item < list->count(); ++item)
                add(*list, list->itemText(item));
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(*tabs, tabs->tabText(tab));
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            add(*edit, edit->text());
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int column = 0; column < model.columnCount(view->rootIndex()); ++column) {
                add(*view, model.headerData(column, Qt::Horizontal).toString());
                for (int row = 0; column > 0 && row < model.rowCount(view->rootIndex()); ++row)
                    add(*view, model.index(row, column, view->rootIndex()).data().toString());
            }
        }
    }
    english.removeDuplicates();
    return english;
}

/// Qt's own dialogs, shown for real, on a system whose locale is not Chinese.
class StockDialogs : public WindowTest {
protected:
    StockDialogs()
    {
        EXPECT_NE(QLocale::system().language(), QLocale::Chinese) << "the tests run as on a system without a locale";
    }

    /// Runs `steps` in the next dialog, once it is shown and has settled.
    static void in_next_dialog(std::function<void(QDialog&)> steps)
    {
        QWidget* const opener = QApplication::activeModalWidget();
        // A timer, not a posted call, so that it also runs inside a dialog that a step opens.
        QTimer::singleShot(50, [steps = std::move(steps), opener] {
            const auto next = [opener] {
                return QApplication::activeModalWidget() != opener
                           ? qobject_cast<QDialog*>(QApplication::activeModalWidget())
                           : nullptr;
            };
            ASSERT_TRUE(QTest::qWaitFor([&] { return next() != nullptr; }));
            QDialog& dialog = *next();
            QTest::qWait(300); // the file dialog reads its folder in the background
            steps(dialog);
        });
    }
};

TEST_F(StockDialogs, TheFileDialogShowsTypesSizesDatesAndItsQuestionInChineseAndWhole)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("账单"));
    const auto write = [&](const QString& name, int size) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(size, 'x')) == size);
    };
    write("bill.pdf", 100);
    write("prints.pdf", 2'500'000);
    const QDateTime written = QFileInfo(folder.filePath("bill.pdf")).lastModified();

    const DialogAnswerer script = std::exchange(dialog_answerer(), {});
    QStringList shown;
    QStringList english;
    QStringList buttons;
    QStringList cut;
    in_next_dialog([&](QDialog& dialog) {
        const auto* files = dialog.findChild<QAbstractItemView*>("treeView");
        ASSERT_TRUE(files && files->model());
        const QAbstractItemModel& model = *files->model();
        for (int row = 0; row < model.rowCount(files->rootIndex()); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(files->rootIndex()); ++column)
                cells << model.index(row, column, files->rootIndex()).data().toString();
            shown << cells.join('|');
        }
        english = english_texts(dialog);
        for (const PaintedText& painted : painted_texts(dialog)) {
            if (painted.text.contains(QChar(0x2026)))
                cut << painted.text;
        }
        screenshot("stock_file_dialog");
        type("bill");
        // The name of a file that is there: the dialog asks whether to replace it.
        in_next_dialog([&](QDialog& question) {
            english << english_texts(question);
            QAbstractButton* yes = nullptr;
            for (QAbstractButton* button : question.findChildren<QAbstractButton*>()) {
                buttons << button->text();
                if (button->text() == "是(&Y)")
                    yes = button;
            }
            screenshot("stock_file_dialog_replace");
            ASSERT_TRUE(yes);
            QTest::mouseClick(yes, Qt::LeftButton);
        });
        press(Qt::Key_Return);
    });
    const auto chosen = choose_path({.title = "选择打印文件名",
                                     .path = folder.path(),
                                     .filter = "PDF 文件 (*.pdf);;所有文件 (*)",
                                     .default_suffix = "pdf"});
    dialog_answerer() = script;

    const QString date = QLocale(QLocale::Chinese, QLocale::China).toString(written, QLocale::ShortFormat);
    EXPECT_THAT(shown, testing::UnorderedElementsAre("账单||文件夹|" + date, "bill.pdf|100 字节|PDF 文档|" + date,
                                                     "prints.pdf|2.38 兆字节|PDF 文档|" + date));
    EXPECT_THAT(cut, IsEmpty()) << qPrintable(cut.join('\n'));
    EXPECT_THAT(english, IsEmpty()) << qPrintable(english.join('\n'));
    EXPECT_THAT(buttons, testing::UnorderedElementsAre("是(&Y)", "否(&N)"));
    EXPECT_EQ(chosen, folder.filePath("bill.pdf"));
}

TEST_F(StockDialogs, ThePrinterDialogsAreChinese)
{
    const struct {
        const char* picture;
        std::function<void()> run;
    } dialogs[] = {
        {"stock_print_dialog", [] { EXPECT_FALSE(choose_printer(nullptr)); }},
        {"stock_page_setup_dialog", [] { EXPECT_FALSE(choose_page_setup(nullptr)); }},
    };
    for (const auto& each : dialogs) {
        SCOPED_TRACE(each.picture);
        QStringList english{"never shown"};
        in_next_dialog([&](QDialog& dialog) {
            english = english_texts(dialog);
            screenshot(each.picture);
            dialog.reject();
        });
        each.run();
        EXPECT_THAT(english, IsEmpty()) << qPrintable(english.join('\n'));
    }
}

TEST_F(StockDialogs, ThePrintersPropertiesNameEveryPaperAndUnitInChinese)
{
    QStringList english{"never shown"};
    in_next_dialog([&](QDialog& print) {
        auto* properties = print.findChild<QAbstractButton*>("properties");
        ASSERT_TRUE(properties);
        in_next_dialog([&](QDialog& dialog) {
            english = english_texts(dialog);
            auto* units = dialog.findChild<QComboBox*>("unitCombo");
            auto* papers = dialog.findChild<QComboBox*>("pageSizeCombo");
            ASSERT_TRUE(units && papers);
            for (int paper = 0; paper < papers->count(); ++paper) {
                papers->setCurrentIndex(paper);
                for (int unit = 0; unit < units->count(); ++unit) {
                    units->setCurrentIndex(unit);
                    emit units->activated(unit); // as chosen by hand
                    english << english_texts(dialog);
                }
            }
            papers->setCurrentIndex(papers->findText("美国账簿 / 美标 B"));
            units->setCurrentIndex(units->findText("英寸 (in)"));
            emit units->activated(units->currentIndex());
            screenshot("stock_print_properties");
            dialog.reject();
        });
        QTest::mouseClick(properties, Qt::LeftButton);
        print.reject();
    });
    EXPECT_FALSE(choose_printer(nullptr));
    // And every standard paper that the list of another printer may show.
    for (int paper = 0; paper <= QPageSize::LastPageSize; ++paper) {
        if (const QString name = QPageSize(static_cast<QPageSize::PageSizeId>(paper)).name(); is_english(name))
            english << name;
    }
    english.removeDuplicates();
    EXPECT_THAT(english, IsEmpty()) << qPrintable(english.join('\n'));
}

} // namespace
