#include "platform/ui/stock_texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <QTreeView>

namespace {

/// Qt's Chinese names of papers keep the English name beside the Chinese one, "美国账簿 (Ledger) / ANSI B", and
/// measure in English inches. This gives the Chinese alone: "美国账簿 / 美标 B", "7 x 9 英寸".
QString chinese_paper_name(QString name)
{
    static const QRegularExpression english_beside(R"( \([A-Za-z][A-Za-z -]*\))");
    static const QRegularExpression inches(R"((\d) in\b)");
    static const QRegularExpression ansi(R"(\bANSI ([A-E])\b)");
    static const QRegularExpression jis(R"(\bJIS (B\d+)\b)");
    return name.remove(english_beside).replace(inches, "\\1 英寸").replace(ansi, "美标 \\1").replace(jis, "日本 \\1");
}

/// The texts of Qt's dialogs that its Chinese catalogue lacks, or gives half in English.
class MissingTexts : public QTranslator {
public:
    MissingTexts(const QTranslator& catalogue, QObject* parent) : QTranslator(parent), m_catalogue(catalogue) {}

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        struct Text {
            const char* context;
            const char* source;
            const char* chinese;
        };
        // The type column of the file dialog.
        static constexpr std::array texts{
            Text{"QAbstractFileIconProvider", "Folder", "文件夹"},
            Text{"QAbstractFileIconProvider", "Drive", "驱动器"},
            Text{"QAbstractFileIconProvider", "Shortcut", "快捷方式"},
            Text{"QAbstractFileIconProvider", "Unknown", "未知"},
            // The units of the sizes and margins of a paper. The others are signs in Chinese too.
            Text{"QPageSetupWidget", "in", "英寸"},
            Text{"QPageSetupWidget", "pt", "点"},
        };
        for (const Text& text : texts) {
            if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
                return QString::fromUtf8(text.chinese);
        }
        if (qstrcmp(context, "QPageSize") == 0) {
            // A name that is English in the catalogue too, such as "JIS B5", is mended all the same.
            const QString name = m_catalogue.translate(context, source, disambiguation, n);
            return chinese_paper_name(name.isEmpty() ? QString::fromUtf8(source) : name);
        }
        return {};
    }

private:
    const QTranslator& m_catalogue;
};

/// A file's size as Qt writes it, in bytes or in steps of 1024, with the units in Chinese: "100 字节", "2.38 兆字节".
QString chinese_size(qint64 bytes)
{
    static constexpr std::array units{"千字节", "兆字节", "吉字节", "太字节", "拍字节", "艾字节"};
    static const QRegularExpression english_unit(R"(([KMGTPE])iB$)");
    const QString size = QLocale().formattedDataSize(bytes, 2, QLocale::DataSizeIecFormat);
    const QRegularExpressionMatch unit = english_unit.match(size);
    if (!unit.hasMatch())
        return size;
    return size.left(unit.capturedStart()) + QString::fromUtf8(units.at(QString("KMGTPE").indexOf(unit.captured(1))));
}

/// Stands between a file dialog and its files. Qt's file model writes sizes and dates in the system's locale, which
/// is English on a system set up without one; this writes them in the program's.
class FileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case size_column:
            return files->isDir(file) ? QString() : chinese_size(files->size(file));
        case date_column:
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

private:
    static constexpr int size_column = 1;
    static constexpr int date_column = 3;
};

/// Gives every file dialog, also those that Qt's own dialogs open, its FileDetails before it is first shown, and lets
/// the columns of sizes, types and dates grow with their texts, so that none shows cut short.
class FileDialogWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const bool is_polish = event->type() == QEvent::Polish;
        auto* dialog = is_polish || event->type() == QEvent::Show ? qobject_cast<QFileDialog*>(receiver) : nullptr;
        if (dialog && is_polish && !dialog->proxyModel())
            dialog->setProxyModel(new FileDetails(dialog));
        // Once shown, when the dialog has restored the widths that it keeps.
        if (auto* files = dialog && !is_polish ? dialog->findChild<QTreeView*>("treeView") : nullptr) {
            for (int column = 1; column < files->header()->count(); ++column)
                files->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        return false;
    }
};

} // namespace

void use_chinese_stock_dialogs()
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* catalogue = new QTranslator(qApp);
    if (catalogue->load(chinese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(catalogue);
    // Asked before the catalogue, since it was installed after it.
    QApplication::installTranslator(new MissingTexts(*catalogue, qApp));
    qApp->installEventFilter(new FileDialogWatch(qApp));
}
