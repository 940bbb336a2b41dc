#include "platform/ui/stock_texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

/// The texts of Qt's dialogs that its Chinese catalogue lacks.
class MissingTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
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
        };
        for (const Text& text : texts) {
            if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
                return QString::fromUtf8(text.chinese);
        }
        return {};
    }
};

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
            return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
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

/// Gives every file dialog, also those that Qt's own dialogs open, its FileDetails before it is first shown.
class FileDialogWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* dialog = qobject_cast<QFileDialog*>(receiver); dialog && !dialog->proxyModel())
                dialog->setProxyModel(new FileDetails(dialog));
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
    QApplication::installTranslator(new MissingTexts(qApp));
    qApp->installEventFilter(new FileDialogWatch(qApp));
}
