#include "scl/widgets/touchlist/QtTouchedListObject.h"

#include "scl/touchlist/ITouchedListView.h"
#include "scl/widgets/KineticScrolling.h"
#include "scl/widgets/touchlist/QtTouchedListScrollBar.h"
#include "scl/widgets/touchlist/QtTouchedListView.h"
#include "scl/widgets/touchlist/QtTouchedListViewCell.h"
#include "scl/widgets/touchlist/QtTouchedListViewPort.h"

#include <QCursor>
#include <QEasingCurve>
#include <QGestureEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneWheelEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScrollerProperties>
#include <QSignalBlocker>
#include <QTapAndHoldGesture>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace Vivor::scl {

namespace {

constexpr int indicatorFadeDuration = 500;

// Halves upwards, as the form's cell points are given.
CPoint roundedPoint(const QPointF& point)
{
    return CPoint(static_cast<int>(std::floor(point.x() + 0.5)), static_cast<int>(std::floor(point.y() + 0.5)));
}

} // namespace

QtTouchedListObject::QtTouchedListObject(QtTouchedListView* view)
    : m_view(view)
    , m_port(new QtTouchedListViewPort(view, this))
{
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    m_port->setPos(0, 0);
    grabGesture(Qt::TapAndHoldGesture);
}

QtTouchedListObject::~QtTouchedListObject()
{
    dropTouchedCell();
    if (m_connectedScroller != nullptr)
        disconnect(m_connectedScroller, &QScroller::stateChanged, this, &QtTouchedListObject::scrollerStateChanged);
    if (QScroller::hasScroller(this))
        disableKineticScrolling(this);
}

QRectF QtTouchedListObject::boundingRect() const
{
    return QRectF(0, 0, m_view->width(), m_view->height());
}

void QtTouchedListObject::paint(QPainter* /*painter*/, const QStyleOptionGraphicsItem* /*option*/,
                                QWidget* /*widget*/)
{
}

bool QtTouchedListObject::isHorizontal() const
{
    return m_view->list()->isHorizontal();
}

bool QtTouchedListObject::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        QTimer::singleShot(0, this, &QtTouchedListObject::setupScroller);
        break;
    case QEvent::WindowDeactivate:
        QTimer::singleShot(0, this, &QtTouchedListObject::releaseScroller);
        break;
    case QEvent::ScrollPrepare:
        prepareScroll(static_cast<QScrollPrepareEvent*>(event));
        return true;
    case QEvent::Scroll:
        scroll(static_cast<QScrollEvent*>(event));
        return true;
    case QEvent::Gesture:
        if (tapAndHold(static_cast<QGestureEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return QGraphicsObject::event(event);
}

bool QtTouchedListObject::sceneEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
    case QEvent::TouchBegin:
        // Presses on the list's empty area are the scroller's.
        event->accept();
        return true;
    case QEvent::GraphicsSceneWheel:
        wheel(static_cast<QGraphicsSceneWheelEvent*>(event));
        break;
    default:
        break;
    }
    return QGraphicsObject::sceneEvent(event);
}

void QtTouchedListObject::setupScroller()
{
    enableKineticScrolling(this, m_touchOnly != 0, m_view->list()->scrollMode());
    if (!QScroller::hasScroller(this))
        return;
    QScroller* scroller = QScroller::scroller(this);
    if (isHorizontal()) {
        QScrollerProperties properties = scroller->scrollerProperties();
        properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                                   QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
        properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                                   QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
        scroller->setScrollerProperties(properties);
    }
    connect(scroller, &QScroller::stateChanged, this, &QtTouchedListObject::scrollerStateChanged,
            Qt::UniqueConnection);
    m_connectedScroller = scroller;
}

void QtTouchedListObject::releaseScroller()
{
    if (m_view->testAttribute(Qt::WA_WState_Visible))
        return;
    dropTouchedCell();
    m_pressPoint = QPointF();
    if (m_connectedScroller != nullptr)
        disconnect(m_connectedScroller, &QScroller::stateChanged, this, &QtTouchedListObject::scrollerStateChanged);
    m_connectedScroller = nullptr;
    if (QScroller::hasScroller(this))
        disableKineticScrolling(this);
}

void QtTouchedListObject::prepareScroll(QScrollPrepareEvent* event)
{
    const QSizeF viewport(m_view->width(), m_view->height() - m_view->headerHeight());
    event->setViewportSize(viewport);
    event->setContentPosRange(QRectF(0, 0, std::max(m_view->contentWidth() - viewport.width(), 0.0),
                                     std::max(m_view->contentHeight() - viewport.height(), 0.0)));
    event->setContentPos(-m_port->pos());
    event->accept();
}

void QtTouchedListObject::scroll(QScrollEvent* event)
{
    const bool systemBar = m_view->list()->useSystemScrollBar();
    const QPointF marker(QtTouchedListView::systemScrollMarker, QtTouchedListView::systemScrollMarker);
    if (event->overshootDistance() == marker && systemBar) {
        m_port->setPos(-event->contentPos());
        return;
    }
    if (QScroller::hasScroller(this) && QScroller::scroller(this)->state() == QScroller::Dragging)
        scrollerStateChanged(QScroller::Dragging);
    if (m_touchedCell == nullptr)
        m_port->setPos(-event->contentPos() - event->overshootDistance());
    if (systemBar) {
        QScrollBar* bar = isHorizontal() ? m_view->horizontalScrollBar() : m_view->verticalScrollBar();
        const QSignalBlocker blocker(bar);
        bar->setValue(static_cast<int>(isHorizontal() ? -m_port->pos().x() : -m_port->pos().y()));
    }
    event->accept();
}

void QtTouchedListObject::scrollerStateChanged(QScroller::State state)
{
    switch (state) {
    case QScroller::Pressed:
        pressed();
        break;
    case QScroller::Dragging:
        dragging();
        break;
    case QScroller::Inactive:
        released();
        break;
    case QScroller::Scrolling:
        break;
    }
    updateIndicators();
}

void QtTouchedListObject::pressed()
{
    const QPointF scenePoint = m_view->mapToScene(m_view->viewport()->mapFromGlobal(QCursor::pos()));
    // The indicators only show; a press goes to what lies under them.
    QGraphicsItem* item = nullptr;
    for (QGraphicsItem* candidate : m_view->listScene()->items(scenePoint)) {
        if (dynamic_cast<QtTouchedListScrollBar*>(candidate) == nullptr) {
            item = candidate;
            break;
        }
    }
    if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item)) {
        QWidget* widget = proxy->widget();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            const QPoint inGroup = proxy->mapFromScene(scenePoint).toPoint();
            if (QWidget* child = group->childAt(inGroup))
                widget = child;
        }
        if (qobject_cast<QLabel*>(widget) == nullptr && qobject_cast<QGroupBox*>(widget) == nullptr) {
            // The press belongs to the embedded control.
            if (auto* scroller = qobject_cast<QScroller*>(sender()))
                scroller->stop();
            m_view->invalidateScene();
            return;
        }
    }
    auto* cell = dynamic_cast<QtTouchedListViewCell*>(item);
    if (dynamic_cast<QtTouchedListViewHeaderCell*>(cell) != nullptr)
        cell = nullptr;
    if (cell == m_touchedCell)
        return;
    dropTouchedCell();
    m_touchedCell = cell;
    m_pressPoint = scenePoint;
    if (cell != nullptr) {
        cell->setTouched(true);
        QTimer::singleShot(pressHighlightDelay, cell, &QtTouchedListViewCell::makeTouched);
    }
}

void QtTouchedListObject::dragging()
{
    const QPointF scenePoint = m_view->mapToScene(m_view->viewport()->mapFromGlobal(QCursor::pos()));
    const double moved = isHorizontal() ? std::abs(scenePoint.x()) - std::abs(m_pressPoint.x())
                                        : std::abs(scenePoint.y()) - std::abs(m_pressPoint.y());
    if (std::abs(moved) < dragThreshold)
        return;
    // The selection only hides while the content moves; the form keeps it.
    m_view->clearCellLooks();
    dropTouchedCell();
    m_pressPoint = QPointF();
    showIndicator(isHorizontal() ? m_view->horizontalIndicator() : m_view->verticalIndicator());
}

void QtTouchedListObject::released()
{
    m_view->restoreCellSelection();
    if (m_touchedCell != nullptr) {
        QtTouchedListViewCell* cell = m_touchedCell;
        if (cell->isAnimating() || anyCellAnimating() || QGuiApplication::mouseButtons() != Qt::NoButton)
            dropTouchedCell();
        else
            click(cell, m_pressPoint);
    }
    m_touchedCell = nullptr;
    m_pressPoint = QPointF();
    fadeIndicators();
}

void QtTouchedListObject::dropTouchedCell()
{
    if (m_touchedCell == nullptr)
        return;
    m_touchedCell->setTouched(false);
    if (m_touchedCell->isSelected()) {
        const QSignalBlocker blocker(m_view->listScene());
        m_touchedCell->setSelected(false);
    }
    m_touchedCell = nullptr;
}

void QtTouchedListObject::click(QtTouchedListViewCell* cell, const QPointF& scenePoint)
{
    if (!cell->isTouched()) {
        const QSignalBlocker blocker(m_view->listScene());
        cell->setSelected(false);
        return;
    }
    cell->setTouched(false);
    const int index = cell->flatIndex();
    const int columns = m_view->columns();
    const int row = ITouchedListView::gridRowOf(index, columns);
    const int subCell = ITouchedListView::subCellOf(index, columns);
    ITouchedListView* list = m_view->list();
    ITouchedListViewEvents* events = m_view->events();
    const CPoint point = roundedPoint(cell->mapFromScene(scenePoint));
    if (index != m_view->selectedIndex()) {
        m_view->setSelectedIndex(index);
        events->listViewSelectionChanged(list, row, subCell);
    } else if (!cell->isSelected()) {
        const QSignalBlocker blocker(m_view->listScene());
        cell->setSelected(true);
    }
    events->listViewCellClicked(list, row, subCell, point);
}

bool QtTouchedListObject::tapAndHold(QGestureEvent* event)
{
    auto* gesture = static_cast<QTapAndHoldGesture*>(event->gesture(Qt::TapAndHoldGesture));
    if (gesture == nullptr || m_touchedCell == nullptr)
        return false;
    const QPoint inView = m_view->viewport()->mapFromGlobal(gesture->position().toPoint());
    const QPointF scenePoint = m_view->mapToScene(inView);
    if (m_view->listScene()->itemAt(scenePoint, m_view->transform()) != m_touchedCell)
        return false;
    QtTouchedListViewCell* cell = m_touchedCell;
    const int columns = m_view->columns();
    const bool handled = m_view->events()->listViewCellTapAndHold(
        m_view->list(), ITouchedListView::gridRowOf(cell->flatIndex(), columns),
        ITouchedListView::subCellOf(cell->flatIndex(), columns), roundedPoint(cell->mapFromScene(scenePoint)));
    if (!handled)
        return false;
    // The held cell keeps its selected look.
    if (m_touchedCell != nullptr)
        m_touchedCell->setTouched(false);
    m_touchedCell = nullptr;
    m_pressPoint = QPointF();
    if (QScroller::hasScroller(this))
        QScroller::scroller(this)->stop();
    event->accept(Qt::TapAndHoldGesture);
    return true;
}

void QtTouchedListObject::wheel(QGraphicsSceneWheelEvent* event)
{
    if (m_view->list()->useSystemScrollBar() || event->buttons() != Qt::NoButton)
        return;
    int delta = event->delta();
    if (delta < -3 || delta > 3)
        delta /= 4;
    if (delta != 0) {
        const QPointF port = m_port->pos();
        if (!isHorizontal()) {
            const int y = static_cast<int>(port.y());
            const int view = m_view->height();
            const int content = m_view->contentHeight();
            if (delta < 0 && view > content + y + delta)
                delta = view - content - y;
            if (delta > 0 && y + delta > 0)
                delta = -y;
            m_port->setPos(port.x(), y + delta);
        } else {
            const int x = static_cast<int>(port.x());
            const int view = m_view->width();
            const int content = m_view->contentWidth();
            if (delta < 0 && view > content + x + delta)
                delta = view - content - x;
            if (delta > 0 && x + delta > 0)
                delta = -x;
            m_port->setPos(x + delta, port.y());
        }
    }
    QtTouchedListScrollBar* indicator = isHorizontal() ? m_view->horizontalIndicator() : m_view->verticalIndicator();
    if (indicator != nullptr)
        indicator->update();
    showIndicator(indicator);
    fadeIndicators();
    event->accept();
}

bool QtTouchedListObject::anyCellAnimating() const
{
    for (QGraphicsItem* child : m_port->childItems()) {
        auto* cell = dynamic_cast<QtTouchedListViewCell*>(child);
        if (cell != nullptr && cell->isAnimating())
            return true;
    }
    return false;
}

void QtTouchedListObject::showIndicator(QtTouchedListScrollBar* indicator)
{
    if (indicator == nullptr)
        return;
    stopFade(indicator);
    indicator->setBarOpacity(1.0);
}

void QtTouchedListObject::stopFade(QtTouchedListScrollBar* indicator)
{
    QPointer<QPropertyAnimation>& fade = indicator->isVertical() ? m_verticalFade : m_horizontalFade;
    if (fade != nullptr)
        fade->stop();
    fade = nullptr;
}

void QtTouchedListObject::fadeIndicator(QtTouchedListScrollBar* indicator)
{
    if (indicator == nullptr || indicator->barOpacity() <= 0.0)
        return;
    stopFade(indicator);
    auto* fade = new QPropertyAnimation(indicator, "barOpacity", indicator);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(indicatorFadeDuration);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade, &QPropertyAnimation::finished, this, &QtTouchedListObject::onScrollBarFadeAnimationFinished);
    (indicator->isVertical() ? m_verticalFade : m_horizontalFade) = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void QtTouchedListObject::fadeIndicators()
{
    fadeIndicator(m_view->verticalIndicator());
    fadeIndicator(m_view->horizontalIndicator());
}

void QtTouchedListObject::onScrollBarFadeAnimationFinished()
{
    if (sender() == m_verticalFade)
        m_verticalFade = nullptr;
    else if (sender() == m_horizontalFade)
        m_horizontalFade = nullptr;
}

void QtTouchedListObject::updateIndicators()
{
    if (m_view->verticalIndicator() != nullptr)
        m_view->verticalIndicator()->update();
    if (m_view->horizontalIndicator() != nullptr)
        m_view->horizontalIndicator()->update();
}

} // namespace Vivor::scl
