#pragma once

// The clipping container of a graphics-view list: it holds the port with
// the cells and makes the list feel like a phone list. A kinetic scroller
// moves the port with overshoot; a press highlights its cell only after a
// short hold, a drag of 10 pixels along the axis cancels the press, a
// release selects and clicks, a hold asks the form, the wheel scrolls, and
// the drawn indicators show while scrolling and fade away after.

#include "scl/widgets/touchlist/QtTouchedListViewCell.h"

#include <QGraphicsObject>
#include <QPointer>
#include <QScroller>

#include <vector>

class QPropertyAnimation;
class QScrollEvent;
class QScrollPrepareEvent;
class QGestureEvent;
class QGraphicsSceneWheelEvent;

namespace Vivor::scl {

class QtTouchedListScrollBar;
class QtTouchedListView;

class QtTouchedListViewPort;

class QtTouchedListObject : public QGraphicsObject
{
    Q_OBJECT

public:
    // A press turns into a drag after this many pixels along the axis.
    static constexpr int dragThreshold = 10;
    // A press shows as the selection after this long.
    static constexpr int pressHighlightDelay = 200;

    explicit QtTouchedListObject(QtTouchedListView* view);
    ~QtTouchedListObject() override;

    QtTouchedListViewPort* port() const { return m_port; }
    QtTouchedListViewCell* touchedCell() const { return m_touchedCell; }
    QPointF pressPoint() const { return m_pressPoint; }

    // Puts the cells on the reloaded list: re-binds the cells that exist and
    // creates or removes the difference, animated after the reloaded row.
    void bindCells(int row);
    // The bounds follow the view's size.
    void viewResized() { prepareGeometryChange(); }
    // Starts the fade-out of both indicators.
    void fadeIndicators();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void scrollerStateChanged(QScroller::State state);
    void setupScroller();
    void releaseScroller();
    void onScrollBarFadeAnimationFinished();

protected:
    bool event(QEvent* event) override;
    bool sceneEvent(QEvent* event) override;

private:
    void clampPort();
    void incrementalBind(std::vector<QtTouchedListViewCell*>& cells, int insertionPoint);
    void fullBind(std::vector<QtTouchedListViewCell*>& cells);
    QtTouchedListViewCell* newCell(int index);
    void moveToRowTop(QtTouchedListViewCell* cell, int gridRow, bool deleteWhenDone);

    void prepareScroll(QScrollPrepareEvent* event);
    void scroll(QScrollEvent* event);
    bool tapAndHold(QGestureEvent* event);
    void wheel(QGraphicsSceneWheelEvent* event);
    void pressed();
    void dragging();
    void released();
    // The touched cell loses its flag and its selected look.
    void dropTouchedCell();
    void click(QtTouchedListViewCell* cell, const QPointF& scenePoint);
    bool anyCellAnimating() const;
    bool isHorizontal() const;
    void showIndicator(QtTouchedListScrollBar* indicator);
    void stopFade(QtTouchedListScrollBar* indicator);
    void fadeIndicator(QtTouchedListScrollBar* indicator);
    void updateIndicators();

    QtTouchedListView* m_view;
    QtTouchedListViewPort* m_port;
    int m_touchOnly = 0;
    QPointF m_pressPoint;
    // Guarded: a reload may delete the cell under a press.
    QPointer<QtTouchedListViewCell> m_touchedCell;
    QPointer<QPropertyAnimation> m_verticalFade;
    QPointer<QPropertyAnimation> m_horizontalFade;
    QPointer<QScroller> m_connectedScroller;
};

} // namespace Vivor::scl
