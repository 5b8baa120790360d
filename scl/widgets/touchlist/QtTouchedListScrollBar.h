#pragma once

// The thin drawn scroll indicator of a graphics-view list: a grey capsule 7
// pixels wide whose length and place show the visible part of the content.
// It starts invisible, shows while the list scrolls and fades away after.

#include <QGraphicsObject>

namespace Vivor::scl {

class QtTouchedListView;

class QtTouchedListScrollBar : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(double barOpacity READ barOpacity WRITE setBarOpacity)

public:
    static constexpr int thickness = 7;

    QtTouchedListScrollBar(QtTouchedListView* view, bool vertical);

    double barOpacity() const { return m_barOpacity; }
    // A new value repaints the indicator's part of the viewport at once.
    void setBarOpacity(double opacity);
    bool isVertical() const { return m_vertical; }

    // Start and length of the thumb along the axis for the port's place;
    // false when the whole content fits and nothing is drawn.
    bool thumbGeometry(double& start, double& length) const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    double axisLength() const;

    double m_barOpacity = 0.0;
    QtTouchedListView* m_view;
    bool m_vertical;
};

} // namespace Vivor::scl
