#include "basic/services/nvo_transparent.h"

#include "platform/ui/arrange.h"

#include <QBitmap>
#include <QPainter>

#include <algorithm>

/// A control's image at the control's place.
class nvo_transparent::Overlay : public QWidget {
public:
    Overlay(QWidget& source, const QColor& key) : QWidget(source.parentWidget()), m_image(source.grab())
    {
        m_image.setMask(m_image.createMaskFromColor(key));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(source.geometry());
    }

    /// Removes the images under this one that no service draws any more.
    void replace_released()
    {
        for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* other = dynamic_cast<Overlay*>(sibling);
            if (other && other->is_released && other->geometry().intersects(geometry()))
                delete other;
        }
    }

    bool is_released = false;

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawPixmap(0, 0, m_image); }

private:
    QPixmap m_image;
};

nvo_transparent::~nvo_transparent()
{
    for (int index = 1; index <= std::ssize(istr_objects); ++index)
        of_release(index);
}

int nvo_transparent::of_createtransparent(QWidget& source, const QColor& transparentcolor)
{
    if (std::ranges::any_of(istr_objects, [&](const str_transobject& known) { return known.source == &source; }))
        return 0;
    if (source.isWindow())
        return -1;
    auto* overlay = new Overlay(source, transparentcolor);
    overlay->replace_released();

    keep_room_when_hidden(&source); // the neighbours must not close up under the image
    source.hide();

    istr_objects.push_back({&source, overlay});
    return of_draw(static_cast<int>(istr_objects.size()));
}

int nvo_transparent::of_draw(int index)
{
    if (const str_transobject& drawn = entry(index); drawn.overlay)
        drawn.overlay->setVisible(!drawn.source.isNull());
    return 1;
}

int nvo_transparent::of_release(int index)
{
    if (QWidget* overlay = std::exchange(entry(index).overlay, nullptr))
        static_cast<Overlay*>(overlay)->is_released = true;
    return 1;
}

void nvo_transparent::ue_paint()
{
    for (int index = 1; index <= std::ssize(istr_objects); ++index)
        of_draw(index);
}
