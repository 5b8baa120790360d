#pragma once

// The Qt edit of a widget date-time picker: passes the player's changes to
// the picker's listener and paints the picker's state image when it has
// one. It owns the proxy style that gives its pop-up calendar the skin's
// look.

#include <QDateTimeEdit>

namespace Vivor::scl {

class CWidgetDateTimePicker;
class QtCustomCalendarProxyStyle;

class QtCustomDateTimePicker : public QDateTimeEdit
{
    Q_OBJECT

public:
    QtCustomDateTimePicker(CWidgetDateTimePicker* picker, QWidget* parent);
    ~QtCustomDateTimePicker() override;

    CWidgetDateTimePicker* picker() const { return m_picker; }
    // The picker object goes before its edit does.
    void forgetOwner() { m_picker = nullptr; }

    // Gives the pop-up calendar the proxy style; nothing without one.
    void applyCalendarProxyStyle();
    QtCustomCalendarProxyStyle* calendarProxyStyle() const { return m_proxyStyle; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onDateChanged();
    void onTimeChanged();
    void onDateTimeChanged();

private:
    CWidgetDateTimePicker* m_picker;
    QtCustomCalendarProxyStyle* m_proxyStyle = nullptr;
};

} // namespace Vivor::scl
