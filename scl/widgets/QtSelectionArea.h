#pragma once

// The Qt label of a CSelectionArea: hit zones, cursors, dragging and keys
// that move and resize the selection, and the painting of its handles and
// crawling dashed outline.

#include <QLabel>
#include <QPen>
#include <QPoint>
#include <QTimer>

namespace Vivor::scl {

class CSelectionArea;

class QtSelectionArea : public QLabel
{
    Q_OBJECT

public:
    // Hit zones: none, inside, the left, right, top and bottom edges, then
    // the top-left, bottom-right, bottom-left and top-right corners.
    enum Zone { zNone, zInside, zLeft, zRight, zTop, zBottom, zTopLeft, zBottomRight, zBottomLeft, zTopRight };

    QtSelectionArea(CSelectionArea* area, QWidget* parent);
    ~QtSelectionArea() override;

    // The control goes before its label does.
    void forgetOwner();

    void setMinimumSelectionSize(int width, int height);
    int minimumSelectionWidth() const { return m_minimumWidth; }
    int minimumSelectionHeight() const { return m_minimumHeight; }

    // The zone under a point of the label.
    int hitZone(const QPoint& point) const;
    bool isDragging() const { return m_dragging; }
    const QPen& outlinePen() const { return m_pen; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The outline's dashes march only while the label is shown.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onTimerFired();

private:
    void updateZoneAndCursor(const QPoint& point);
    void moveBy(int dx, int dy);
    void resizeBy(int zone, const QPoint& delta);

    CSelectionArea* m_area;
    int m_minimumWidth = 0;
    int m_minimumHeight = 0;
    int m_cursorShape = 0;
    int m_zone = zNone;
    bool m_dragging = false;
    QPoint m_lastPosition;
    QTimer m_timer;
    QPen m_pen;
};

} // namespace Vivor::scl
