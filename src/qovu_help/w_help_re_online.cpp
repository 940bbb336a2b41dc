/*
 * Builds the window of web links from the table in product.h: a loop makes one painted link for
 * each page and places them two to a row, beside the picture that leads to the home page.
 */
#include "qovu_help/w_help_re_online.h"

#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

#include <QPainter>

namespace {

/// A link that shows an icon and its caption.
class PageLink : public LinkPicture {
public:
    explicit PageLink(const SitePage& page) : LinkPicture(page.picture, page.address), m_caption(page.caption)
    {
        setAccessibleName(m_caption);
        setMinimumSize(text_left + fontMetrics().horizontalAdvance(m_caption) + 12, icon_size);
    }

protected:
    // Centres the icon by height: in a link 40 pixels high it starts at (40 - 24) / 2 = 8.
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        paint_picture(painter, QRect(0, (height() - icon_size) / 2, icon_size, icon_size), picture());
        painter.drawText(rect().adjusted(text_left, 0, 0, 0), Qt::AlignVCenter, m_caption);
    }

private:
    static constexpr int icon_size = 24;
    static constexpr int text_left = icon_size + 6;

    QString m_caption;
};

} // namespace

w_help_re_online::w_help_re_online() : win_response("相关在线", 1618, 752)
{
    // Eight pages make four rows, and index / 2 puts pages 0 and 1 in row 0, 6 and 7 in row 3. The
    // number of pages must stay even: with nine there would still be four rows, and index 8 would
    // ask for a fifth.
    std::vector<std::vector<Place>> links(site_pages.size() / 2);
    for (std::size_t index = 0; index < site_pages.size(); ++index) {
        const QByteArray name = "phl_" + QByteArray::number(index + 1);
        links[index / 2].emplace_back(add<PageLink>(name.constData(), site_pages.at(index)));
    }
    setLayout(across({down({framed(phl_9, 407, 352), gap()}), gap(), down({gap(), in_rows(links), gap()}), gap()}));
}
