#pragma once

#include <QWidget>

#include <functional>

/// A scale of centimetres along an edge of the preview. It is white between the margins, which can be dragged.
class Ruler : public QWidget {
public:
    static constexpr int thickness = 20;

    /// The page along the ruler, in the ruler's pixels.
    struct Scale {
        int paper_start = 0;
        int paper_length = 0;
        double content_start = 0; ///< from the start of the paper, like `content_end`
        double content_end = 0;
        double centimetre = 1;
    };
    enum class Margin { first, second };

    Ruler(Qt::Orientation orientation, QWidget* parent);

    std::function<Scale()> scale;
    /// A margin is to have this size, in hundredths of a millimetre.
    std::function<void(Margin, int)> dragged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// How far along the paper the pointer is.
    double place_of(const QMouseEvent& event) const;
    std::optional<Margin> margin_at(double place) const;
    void drag(Margin margin, double place);

    Qt::Orientation m_orientation;
    std::optional<Margin> m_held;
};
