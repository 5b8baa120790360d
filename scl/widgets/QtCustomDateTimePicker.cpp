#include "scl/widgets/QtCustomDateTimePicker.h"

#include "scl/buttons/StateImages.h"
#include "scl/widgets/QtCustomCalendarProxyStyle.h"
#include "scl/widgets/WidgetDateTimePicker.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace Vivor::scl {

QtCustomDateTimePicker::QtCustomDateTimePicker(CWidgetDateTimePicker* picker, QWidget* parent)
    : QDateTimeEdit(parent), m_picker(picker)
{
    connect(this, &QDateTimeEdit::dateChanged, this, &QtCustomDateTimePicker::onDateChanged);
    connect(this, &QDateTimeEdit::timeChanged, this, &QtCustomDateTimePicker::onTimeChanged);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &QtCustomDateTimePicker::onDateTimeChanged);
}

QtCustomDateTimePicker::~QtCustomDateTimePicker()
{
    disconnect(this, nullptr, this, nullptr);
    if (m_proxyStyle != nullptr) {
        // The calendar goes back to the application's style before the
        // proxy it points to is gone.
        if (calendarPopup()) {
            if (QCalendarWidget* calendar = findChild<QCalendarWidget*>())
                calendar->setStyle(nullptr);
        }
        delete m_proxyStyle;
    }
}

void QtCustomDateTimePicker::applyCalendarProxyStyle()
{
    if (!calendarPopup())
        return;
    QCalendarWidget* calendar = calendarWidget();
    if (calendar == nullptr)
        return;
    if (m_proxyStyle == nullptr)
        m_proxyStyle = new QtCustomCalendarProxyStyle(this);
    calendar->setStyle(m_proxyStyle);
    calendar->ensurePolished();
    // Makes the calendar ask its style for the month arrows again.
    QEvent directionChange(QEvent::LayoutDirectionChange);
    QCoreApplication::sendEvent(calendar, &directionChange);
}

void QtCustomDateTimePicker::paintEvent(QPaintEvent* event)
{
    if (m_picker == nullptr || m_picker->isDefaultDrawing() || m_picker->m_images.isEmpty()) {
        QDateTimeEdit::paintEvent(event);
        return;
    }
    const CImageMatrix& images = m_picker->m_images;
    const CStateImage shown = stateRowImage(m_picker->controlState(), m_picker->style());
    // A strip shorter than the style promises shows its first row.
    const int row = shown.row < images.rows() ? shown.row : 0;
    {
        QPainter painter(this);
        painter.setOpacity(painter.opacity() * shown.opacity / 255.0);
        images.imageAt(0, row).paint(&painter, CPosition(rect()));
    }
    // No frame: the text is the inner line edit's.
    QWidget::paintEvent(event);
}

void QtCustomDateTimePicker::onDateChanged()
{
    if (m_picker != nullptr)
        m_picker->eventProcessor()->dateChanged(m_picker);
}

void QtCustomDateTimePicker::onTimeChanged()
{
    if (m_picker != nullptr)
        m_picker->eventProcessor()->timeChanged(m_picker);
}

void QtCustomDateTimePicker::onDateTimeChanged()
{
    if (m_picker != nullptr)
        m_picker->eventProcessor()->dateTimeChanged(m_picker);
}

} // namespace Vivor::scl
