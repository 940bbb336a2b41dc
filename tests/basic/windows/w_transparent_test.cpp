/*
 * Checks a service that hides a control and paints its image on the window, leaving out the pixels
 * of a key colour. The tests read single pixels from a grab of the window: in its coordinates the
 * grey square covers 10 to 49 and its red corner 10 to 19, so 15 hits the corner and 30 the grey.
 */
#include "basic/windows/w_transparent.h"

#include "basic/services/u_move.h"
#include "platform/ui/controls.h"
#include "platform/ui/look.h"
#include "support/window_test.h"

namespace {

const QColor key_color(192, 192, 192);

/// A green window with a grey square that has a red corner.
class w_see_through : public w_transparent {
public:
    w_see_through()
    {
        set_background(this, Qt::green);
        st_1->setGeometry(10, 10, 40, 40);
        set_background(st_1, key_color);
        corner->setGeometry(0, 0, 10, 10);
        set_background(corner, Qt::red);
        ue_postopen += [this] { iuo_transparent = std::make_unique<nvo_transparent>(); };
    }

    // Has to be declared before the corner, which is created as its child.
    Label* st_1 = add<Label>("st_1");
    Label* corner = Control::make<Label>(st_1, "corner");
};

class SeeThrough : public WindowTest {
protected:
    SeeThrough()
    {
        register_window<w_see_through>("w_see_through");
        window = static_cast<w_see_through*>(open("w_see_through"));
    }

    QColor color_at(int diagonal) const
    {
        const QImage image = window->grab().toImage();
        // The grab is in device pixels, so the point is scaled; at a ratio of 2, 15 becomes 30.
        return image.pixelColor(QPoint(diagonal, diagonal) * image.devicePixelRatio());
    }

    w_see_through* window;
};

TEST_F(SeeThrough, ShowsTheWindowInPlaceOfTheKeyColour)
{
    nvo_transparent& service = *window->iuo_transparent;
    EXPECT_EQ(service.of_createtransparent(*window, key_color), -1);
    EXPECT_EQ(service.of_createtransparent(*window->st_1, key_color), 1);
    // A control that is already taken over is answered with 0 and not added again, so 2 is out of
    // range below.
    EXPECT_EQ(service.of_createtransparent(*window->st_1, key_color), 0);
    EXPECT_TRUE(window->st_1->isHidden());
    EXPECT_EQ(color_at(15), Qt::red);
    EXPECT_EQ(color_at(30), Qt::green);
    EXPECT_THROW(service.of_draw(2), std::out_of_range);

    delete window->st_1;
    // With its control deleted, the image goes at the next paint and the green background shows.
    service.ue_paint();
    EXPECT_EQ(color_at(15), Qt::green);
    service.of_release(1);
    service.of_release(1);
    u_move::uf_move(nullptr);
    window->close();
    EXPECT_EQ(window->iuo_transparent, nullptr);
}

TEST_F(SeeThrough, ImageOutlivesItsServiceUntilAnotherReplacesIt)
{
    // The temporary service is destroyed at the end of this statement, but its image stays.
    nvo_transparent().of_createtransparent(*window->st_1, key_color);
    EXPECT_EQ(color_at(15), Qt::red);

    // The corner now covers 30 to 39 of the window. Green at 15 shows that the new image replaced
    // the old one instead of lying over it.
    window->corner->move(20, 20);
    nvo_transparent().of_createtransparent(*window->st_1, key_color);
    EXPECT_EQ(color_at(15), Qt::green);
    EXPECT_EQ(color_at(35), Qt::red);
}

} // namespace
