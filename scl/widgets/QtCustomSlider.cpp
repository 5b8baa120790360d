#include "scl/widgets/QtCustomSlider.h"

#include "scl/buttons/StateImages.h"
#include "scl/timers/Timer.h"
#include "scl/widgets/WidgetTrackBar.h"
#include "scl/widgets/WidgetTrackBarProxyStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <cmath>

namespace Vivor::scl {

QtCustomSlider::QtCustomSlider(CWidgetTrackBar* owner, QWidget* parent, bool endZones)
    : QSlider(owner != nullptr && owner->isVertical() ? Qt::Vertical : Qt::Horizontal, parent),
      m_owner(owner),
      m_endZones(endZones)
{
    setStyle(CWidgetTrackBarProxyStyle::instance());
    setTracking(true);
    connect(this, &QAbstractSlider::valueChanged, this, &QtCustomSlider::onValueChanged);
    connect(this, &QAbstractSlider::sliderReleased, this, &QtCustomSlider::onSliderReleased);
}

QtCustomSlider::~QtCustomSlider() = default;

void QtCustomSlider::onValueChanged(int value)
{
    if (m_owner != nullptr)
        m_owner->notifyValueChanged(value);
}

void QtCustomSlider::onSliderReleased()
{
    if (m_owner != nullptr)
        m_owner->notifyReleased();
}

void QtCustomSlider::step()
{
    setValue(m_stepUp ? value() + pageStep() : value() - pageStep());
}

void QtCustomSlider::onTimerFired(CTimer& timer)
{
    if (timer.id() == stepTimerId)
        step();
    CTimersHolder::onTimerFired(timer);
}

void QtCustomSlider::mousePressEvent(QMouseEvent* event)
{
    if (!m_endZones || event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    killAllTimers();
    // Measured along x whatever the orientation.
    const long x = std::lround(event->localPos().x());
    const int zone = height() / 2;
    if (x <= zone) {
        m_stepUp = false;
    } else if (x >= width() - zone) {
        m_stepUp = true;
    } else {
        QSlider::mousePressEvent(event);
        return;
    }
    setTimer(stepTimerId, stepIntervalMs, true);
    step();
}

void QtCustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    killAllTimers();
    QSlider::mouseReleaseEvent(event);
}

void QtCustomSlider::paintEvent(QPaintEvent* event)
{
    if (m_owner == nullptr || m_owner->isDefaultDrawing() || m_owner->m_images.isEmpty()
        || m_owner->thumbImages().isEmpty()) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const CStateImage thumbLook = trackBarThumbStateImage(m_owner->controlState(), m_owner->style());
    painter.setOpacity(painter.opacity() * thumbLook.opacity / 255.0);
    m_owner->m_images.imageAt(0, 0).paint(&painter, CPosition(0, 0, width(), height()));

    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);

    const CImageMatrix& fill = m_owner->progressImages();
    if (!fill.isEmpty()) {
        QRect filled;
        if (orientation() == Qt::Horizontal)
            filled = QRect(0, 0, (handle.left() + handle.right()) / 2, height());
        else {
            const int centre = (handle.top() + handle.bottom()) / 2;
            filled = QRect(0, centre, width(), height() - centre);
        }
        // The fill image lies under the whole widget; only its part up to
        // the handle shows.
        painter.drawPixmap(filled, fill.imageAt(0, 0).pixmap(), filled);
    }

    const CImageMatrix& thumb = m_owner->thumbImages();
    // A strip without a hot image shows its first row.
    const int row = thumbLook.row < thumb.rows() ? thumbLook.row : 0;
    thumb.imageAt(0, row).paint(&painter, CPoint(handle.left(), handle.top()));
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace Vivor::scl
