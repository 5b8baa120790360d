#include "scl/quick/form/QtCustomQuickItem.h"

#include "scl/widgets/QtFormEventWatcherBase.h"
#include "scl/window/IForm.h"

#include <QHoverEvent>

#include <cmath>

namespace Vivor::scl {

QtCustomQuickItem::QtCustomQuickItem(IForm* form, QQuickItem* ownerItem) : QQuickItem(ownerItem), m_form(form)
{
    setClip(true);
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
}

QtCustomQuickItem::~QtCustomQuickItem() = default;

int QtCustomQuickItem::roundHalfUp(qreal value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

bool QtCustomQuickItem::isWatching() const
{
    const QtFormEventWatcherBase* watcher = m_form != nullptr ? m_form->eventWatcher() : nullptr;
    return watcher != nullptr && watcher->blockCounter() <= 0;
}

void QtCustomQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    if (isWatching()) {
        const QPoint oldCorner(roundHalfUp(oldGeometry.x()), roundHalfUp(oldGeometry.y()));
        const QPoint newCorner(roundHalfUp(newGeometry.x()), roundHalfUp(newGeometry.y()));
        const auto sizeOf = [](const QRectF& rect) {
            return QSize(roundHalfUp(rect.x() + rect.width()) - roundHalfUp(rect.x()),
                         roundHalfUp(rect.y() + rect.height()) - roundHalfUp(rect.y()));
        };
        const QSize oldSize = sizeOf(oldGeometry);
        const QSize newSize = sizeOf(newGeometry);
        if (oldCorner != newCorner)
            m_form->eventWatcher()->handleMoved(oldCorner, newCorner);
        // The form may have gone with its watcher on the news.
        if (oldSize != newSize && isWatching())
            m_form->eventWatcher()->handleResized(oldSize, newSize);
    }
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
}

void QtCustomQuickItem::hoverEnterEvent(QHoverEvent* event)
{
    if (isWatching())
        m_form->mouseEnter(CPoint(roundHalfUp(event->posF().x()), roundHalfUp(event->posF().y())));
    QQuickItem::hoverEnterEvent(event);
}

void QtCustomQuickItem::hoverLeaveEvent(QHoverEvent* event)
{
    if (isWatching())
        m_form->mouseLeave();
    QQuickItem::hoverLeaveEvent(event);
}

} // namespace Vivor::scl
