#include "scl/widgets/QtCustomCalendar.h"

#include "scl/widgets/Calendar.h"

namespace Vivor::scl {

QtCustomCalendar::QtCustomCalendar(CCalendar* owner, QWidget* parent) : QCalendarWidget(parent), m_owner(owner)
{
    connect(this, &QCalendarWidget::currentPageChanged, this, &QtCustomCalendar::onPageChanged);
    connect(this, &QCalendarWidget::selectionChanged, this, &QtCustomCalendar::onSelectionChanged);
    connect(this, &QCalendarWidget::clicked, this, &QtCustomCalendar::onClicked);
}

QtCustomCalendar::~QtCustomCalendar() = default;

void QtCustomCalendar::onPageChanged(int year, int month)
{
    if (m_owner != nullptr && m_owner->listener() != nullptr)
        m_owner->listener()->pageChanged(m_owner, year, month);
}

void QtCustomCalendar::onSelectionChanged()
{
    if (m_owner != nullptr && m_owner->listener() != nullptr)
        m_owner->listener()->selectionChanged(m_owner, m_owner->text());
}

void QtCustomCalendar::onClicked(const QDate& /*date*/)
{
    if (m_owner != nullptr && m_owner->listener() != nullptr)
        m_owner->listener()->dateClicked(m_owner);
}

} // namespace Vivor::scl
