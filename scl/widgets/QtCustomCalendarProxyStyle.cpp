#include "scl/widgets/QtCustomCalendarProxyStyle.h"

#include "scl/widgets/QtCustomDateTimePicker.h"
#include "scl/widgets/WidgetDateTimePicker.h"

#include <QCalendarWidget>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QToolButton>

namespace Vivor::scl {

namespace {

constexpr QChar previousMonthGlyph(0x25C4);
constexpr QChar nextMonthGlyph(0x25BA);

} // namespace

QtCustomCalendarProxyStyle::QtCustomCalendarProxyStyle(const QtCustomDateTimePicker* edit) : m_edit(edit) {}

QtCustomCalendarProxyStyle::~QtCustomCalendarProxyStyle() = default;

QtCustomCalendarProxyStyle* QtCustomCalendarProxyStyle::shared()
{
    static QtCustomCalendarProxyStyle* s_shared = new QtCustomCalendarProxyStyle(nullptr);
    return s_shared;
}

void QtCustomCalendarProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                               QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameFocusRect || option == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if ((option->state & State_Selected) != 0)
        return;
    painter->fillRect(option->rect.adjusted(1, 1, -1, -1), QColor(127, 127, 127, 15));
}

bool QtCustomCalendarProxyStyle::isInPickerCalendar(const QWidget* widget) const
{
    if (m_edit == nullptr || m_edit->picker() == nullptr || widget == nullptr || !m_edit->calendarPopup())
        return false;
    const QCalendarWidget* calendar = m_edit->findChild<QCalendarWidget*>();
    return calendar != nullptr && (widget == calendar || calendar->isAncestorOf(widget));
}

QIcon QtCustomCalendarProxyStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                               const QWidget* widget) const
{
    if ((standardIcon != SP_ArrowLeft && standardIcon != SP_ArrowRight) || !isInPickerCalendar(widget))
        return QProxyStyle::standardIcon(standardIcon, option, widget);

    // Left to right, the left arrow goes back a month; right to left, the
    // right one does.
    const bool backwards = (standardIcon == SP_ArrowLeft) == (widget->layoutDirection() == Qt::LeftToRight);
    const QChar glyph = backwards ? previousMonthGlyph : nextMonthGlyph;
    const QCalendarWidget* calendar = m_edit->findChild<QCalendarWidget*>();
    const auto* button = calendar->findChild<QToolButton*>(
        backwards ? QStringLiteral("qt_calendar_prevmonth") : QStringLiteral("qt_calendar_nextmonth"));

    QFont font = *m_edit->picker()->font().qFont();
    QColor textColor = Qt::black;
    QColor background = Qt::transparent;
    if (button != nullptr) {
        font = button->font();
        textColor = button->palette().color(QPalette::ButtonText);
        background = button->palette().color(QPalette::Window);
    }
    const QFontMetrics metrics(font);
    QSize size(metrics.horizontalAdvance(glyph), metrics.height());
    if (button != nullptr && button->iconSize().width() > 0 && button->iconSize().height() > 0)
        size = button->iconSize();

    QPixmap pixmap(size);
    pixmap.fill(background);
    QPainter painter(&pixmap);
    painter.setFont(font);
    painter.setPen(textColor);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(glyph));
    painter.end();
    return QIcon(pixmap);
}

} // namespace Vivor::scl
