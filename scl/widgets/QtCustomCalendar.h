#pragma once

// The Qt calendar of a CCalendar: passes page changes, selections and clicks
// to the control's listener.

#include <QCalendarWidget>

namespace Vivor::scl {

class CCalendar;

class QtCustomCalendar : public QCalendarWidget
{
    Q_OBJECT

public:
    QtCustomCalendar(CCalendar* owner, QWidget* parent);
    ~QtCustomCalendar() override;

    // The control goes before its calendar does.
    void forgetOwner() { m_owner = nullptr; }

private slots:
    void onPageChanged(int year, int month);
    void onSelectionChanged();
    void onClicked(const QDate& date);

private:
    CCalendar* m_owner;
};

} // namespace Vivor::scl
