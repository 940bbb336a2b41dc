#include "qovu_help/w_help_viewer.h"

#include "platform/ui/application.h"
#include "platform/ui/arrange.h"

#include <QFile>

namespace {

QString guide()
{
    const QString path = "resource/help.html";
    QFile file(QFile::exists(path) ? path : ":/" + path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : "<p>找不到帮助文件：" + path + "</p>";
}

} // namespace

w_help_viewer::w_help_viewer()
{
    setWindowTitle("夜总会系统帮助");
    set_size(3100, 2240);
    setLayout(flush(down({page})));
    page->document()->setDocumentMargin(18);
    page->setOpenLinks(false);
    connect(page, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { page->scrollToAnchor(link.fragment()); });

    open += [this] {
        page->setHtml(guide());
        // Only a page that is on show knows where its entries lie.
        Application::post(this, [this, entry = window_message().text] { page->scrollToAnchor(entry); });
        // The program ends with its last window, and the guide must not hold that up.
        if (opener())
            connect(
                opener()->window(), &QObject::destroyed, this, [this] { close(); }, Qt::QueuedConnection);
    };
    on_escape([this] { close(); });
}
