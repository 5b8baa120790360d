#pragma once

// The scrolled container of a graphics-view list's cells: its position is
// minus the content position, its bounds the whole content. Draws nothing.

#include <QGraphicsItem>

namespace Vivor::scl {

class QtTouchedListView;

class QtTouchedListViewPort : public QGraphicsItem
{
public:
    QtTouchedListViewPort(QtTouchedListView* view, QGraphicsItem* parent);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QtTouchedListView* m_view;
};

} // namespace Vivor::scl
